// CVarStore: its entries.
#include <corvane/foundation/messages/messages.h>
#include <corvane/foundation/store/var_store.h>

#include <algorithm>
#include <memory>

namespace {

constexpr wchar_t WhiteSpace[] = L" \t\r\n";

bool IsSingleLine(const CString& text, const wchar_t* complaint) {
    if (text.Find(L'\n') < 0) return true;
    tell_error(Corvane::Report::Note, complaint);
    return false;
}

}  // namespace

CVarStore::~CVarStore() {
    Clear();
}

CVarStore& CVarStore::operator=(const CVarStore& other) {
    if (this == &other) return *this;
    Clear();
    return *this += other;
}

CVarStore& CVarStore::operator+=(const CVarStore& other) {
    if (this == &other) return *this += CVarStore(other);
    if (IsEmpty()) m_strSegment = other.m_strSegment;
    for (const auto& [key, record] : other) {
        const auto* entry = static_cast<const Entry*>(record);
        Set(key, entry->value, entry->comment, Existing::ReplaceOrRemove);
    }
    return *this;
}

void CVarStore::Clear() {
    m_strSegment.Empty();
    for (const auto& [key, record] : *this) delete static_cast<Entry*>(record);
    RemoveAll();
}

void CVarStore::SetSegment(CString segment) {
    if (!segment.IsEmpty() && !segment.View().ends_with(L'.')) segment += L'.';
    m_strSegment = std::move(segment);
}

CVarStore::Entry* CVarStore::FindEntry(const CString& key) const {
    void* record = nullptr;
    Lookup(key, record);
    return static_cast<Entry*>(record);
}

int CVarStore::Set(CString key, CString value, CString comment, Existing existing) {
    for (CString* text : {&key, &value, &comment}) text->Trim(WhiteSpace);
    Entry* entry = FindEntry(key);
    if (entry && existing == Existing::Keep) return 1;
    if (!IsSingleLine(key, L"CVarStore中的Key不能有回车符 !") ||
        !IsSingleLine(value, L"CVarStore中的Val不能有回车符 !") ||
        !IsSingleLine(comment, L"CVarStore中的Comment不能有回车符 !"))
        return 0;

    if (!entry) {
        auto added = std::make_unique<Entry>(Entry{value, comment});
        SetAt(key, added.get());
        added.release();
    } else if (value.IsEmpty() && existing == Existing::ReplaceOrRemove) {
        RemoveKey(key);
        delete entry;
    } else {
        *entry = {value, comment};
    }
    return 1;
}

CString CVarStore::operator[](const wchar_t* name) const {
    const CString key = m_strSegment + name;
    if (const Entry* entry = FindEntry(key)) return entry->value;
    tell_error1(Corvane::Report::Note, L"VarStore中找不到变量: %s", key);
    return {};
}

CString CVarStore::GetTiShi(const wchar_t* name) const {
    const Entry* entry = FindEntry(m_strSegment + name);
    return entry ? entry->comment : CString();
}

int CVarStore::GetSortedStringArray(CStringArray& lines, int mode) const {
    for (const auto& [key, record] : *this) {
        const auto* entry = static_cast<const Entry*>(record);
        lines.Add(Corvane::Format(mode ? L"%s \" %s \" %s" : L"%s = %s  // %s", key, entry->value, entry->comment));
    }
    std::ranges::sort(lines);
    return 1;
}

void CVarStore::tell_error() const {
    CStringArray lines;
    GetSortedStringArray(lines, 0);
    for (const CString& line : lines) ::tell_error(Corvane::Report::Note, line);
}
