// CCxIndexFile: where the items of a host's own file begin and end.
#pragma once

#include <corvane/export.h>
#include <corvane/framework/core/object.h>

#include <cstdio>
#include <vector>

/// The byte offsets of one item.
class CCxIndex : public CObject {
public:
    int m_nHostValue[2] = {};  ///< Kept for the host.
    int m_nStart = 0;
    int m_nEnd = 0;  ///< Just after the item.
};

/// Notes the offsets while the host writes its file. Items (goujian, components) count from 1.
class CORVANE_API CCxIndexFile : public CObject {
public:
    /// Starts an item where the stream stands. 0 for a null stream.
    int Begin_Item(FILE* stream);
    /// Ends the last item there. 0 for a null stream or without an item.
    int End_Item(FILE* stream);
    void Clear() { m_items.clear(); }

    /// The first item that holds the offset, or 0.
    int FindGouJian(int offset) const;
    /// Both give 0 when there is no such item.
    int GetStartPosGouJian(int item) const;
    int GetEndPosGouJian(int item) const;

private:
    bool Has(int item) const { return item >= 1 && item <= std::ssize(m_items); }

    std::vector<CCxIndex> m_items;
};
