// The offsets of the items in a host's file.
#include <corvane/calculation/module/item_index.h>

// Notes where each item of a file starts and ends, and finds the item at an offset; an end belongs
// to the item begun last.
int CCxIndexFile::Begin_Item(FILE* stream) {
    if (!stream) return 0;
    m_items.emplace_back().m_nStart = std::ftell(stream);
    return 1;
}

int CCxIndexFile::End_Item(FILE* stream) {
    if (!stream || m_items.empty()) return 0;
    m_items.back().m_nEnd = std::ftell(stream);
    return 1;
}

int CCxIndexFile::FindGouJian(int offset) const {
    for (int item = 1; Has(item); ++item)
        if (GetStartPosGouJian(item) <= offset && offset < GetEndPosGouJian(item)) return item;
    return 0;
}

int CCxIndexFile::GetStartPosGouJian(int item) const {
    return Has(item) ? m_items[item - 1].m_nStart : 0;
}

int CCxIndexFile::GetEndPosGouJian(int item) const {
    return Has(item) ? m_items[item - 1].m_nEnd : 0;
}
