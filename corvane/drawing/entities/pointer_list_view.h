// Typed walking over a list of untyped pointers.
#pragma once

#include <corvane/framework/core/list.h>

namespace Corvane {

/// Shows the objects that a `CPtrList` points to as references, for a range-for. It borrows the list.
template <class Element>
class PointerListView {
public:
    struct Iterator {
        Element& operator*() const { return *static_cast<Element*>(list->GetAt(position)); }
        void operator++() { list->GetNext(position); }
        bool operator==(const Iterator&) const = default;

        const CPtrList* list;
        POSITION position;
    };

    explicit PointerListView(const CPtrList& list) : m_pList(&list) {}

    Iterator begin() const { return {m_pList, m_pList->GetHeadPosition()}; }
    Iterator end() const { return {m_pList, nullptr}; }

private:
    const CPtrList* m_pList;
};

}  // namespace Corvane
