// CList and its named variants.
#pragma once

#include <corvane/framework/core/exception.h>
#include <corvane/framework/core/object.h>
#include <corvane/framework/core/position.h>

#include <cstddef>
#include <type_traits>
#include <utility>

/// A doubly linked list with stable positions. A null position, or the head or tail of an empty list, throws
/// CInvalidArgException. The second parameter only tells instantiations apart.
template <class Type, class Argument = const Type&>
class CList : public CObject {
    struct Node {
        Node* previous;
        Node* next;
        Type element;
    };

    template <class Element>
    struct Iterator {
        using value_type = std::remove_const_t<Element>;
        using difference_type = std::ptrdiff_t;

        Element& operator*() const { return node->element; }
        Iterator& operator++() { return *this = {node->next}; }
        Iterator operator++(int) { return {std::exchange(node, node->next)}; }
        bool operator==(const Iterator&) const = default;

        Node* node = nullptr;
    };

public:
    /// Nodes are allocated singly, so the block size is ignored.
    explicit CList(INT_PTR /*blockSize*/ = 10) {}
    CList(const CList&) = delete;
    CList& operator=(const CList&) = delete;
    ~CList() override { RemoveAll(); }

    int GetCount() const { return m_count; }
    int GetSize() const { return m_count; }
    BOOL IsEmpty() const { return m_count == 0; }

    POSITION GetHeadPosition() const { return PositionOf(m_head); }
    POSITION GetTailPosition() const { return PositionOf(m_tail); }

    Type& GetAt(POSITION position) { return NodeAt(position)->element; }
    const Type& GetAt(POSITION position) const { return NodeAt(position)->element; }
    Type& GetHead() { return GetAt(GetHeadPosition()); }
    const Type& GetHead() const { return GetAt(GetHeadPosition()); }
    Type& GetTail() { return GetAt(GetTailPosition()); }
    const Type& GetTail() const { return GetAt(GetTailPosition()); }
    void SetAt(POSITION position, Type element) { GetAt(position) = std::move(element); }

    /// The element at `position`, which then moves on; it becomes null past the end.
    Type& GetNext(POSITION& position) { return Step(position, &Node::next); }
    const Type& GetNext(POSITION& position) const { return Step(position, &Node::next); }
    Type& GetPrev(POSITION& position) { return Step(position, &Node::previous); }
    const Type& GetPrev(POSITION& position) const { return Step(position, &Node::previous); }

    Iterator<Type> begin() { return {m_head}; }
    Iterator<Type> end() { return {}; }
    Iterator<const Type> begin() const { return {m_head}; }
    Iterator<const Type> end() const { return {}; }

    POSITION AddHead(Type element) { return Link(nullptr, m_head, std::move(element)); }
    POSITION AddTail(Type element) { return Link(m_tail, nullptr, std::move(element)); }
    /// Appends the elements of another list.
    void AddTail(CList* source) {
        POSITION position = source->GetHeadPosition();
        for (int left = source->GetCount(); left > 0; --left) AddTail(source->GetNext(position));
    }
    /// A null position means the head.
    POSITION InsertBefore(POSITION position, Type element) {
        if (!position) return AddHead(std::move(element));
        return Link(NodeAt(position)->previous, NodeAt(position), std::move(element));
    }
    /// A null position means the tail.
    POSITION InsertAfter(POSITION position, Type element) {
        if (!position) return AddTail(std::move(element));
        return Link(NodeAt(position), NodeAt(position)->next, std::move(element));
    }

    void RemoveAt(POSITION position) {
        Node* node = NodeAt(position);
        (node->previous ? node->previous->next : m_head) = node->next;
        (node->next ? node->next->previous : m_tail) = node->previous;
        --m_count;
        delete node;
    }
    Type RemoveHead() { return Take(GetHeadPosition()); }
    Type RemoveTail() { return Take(GetTailPosition()); }
    void RemoveAll() {
        while (m_head) delete std::exchange(m_head, m_head->next);
        m_tail = nullptr;
        m_count = 0;
    }

    /// The first equal element after `startAfter` (null: from the head), or null.
    POSITION Find(const Type& element, POSITION startAfter = nullptr) const {
        Node* node = startAfter ? NodeAt(startAfter)->next : m_head;
        while (node && !(node->element == element)) node = node->next;
        return PositionOf(node);
    }
    /// The position of the element with this zero-based index, or null.
    POSITION FindIndex(INT_PTR index) const {
        if (index < 0 || index >= m_count) return nullptr;
        Node* node = m_head;
        while (index-- > 0) node = node->next;
        return PositionOf(node);
    }

private:
    static POSITION PositionOf(Node* node) { return reinterpret_cast<POSITION>(node); }
    static Node* NodeAt(POSITION position) {
        if (!position) AfxThrowInvalidArgException();
        return reinterpret_cast<Node*>(position);
    }
    static Type& Step(POSITION& position, Node* Node::*direction) {
        Node* node = NodeAt(position);
        position = PositionOf(node->*direction);
        return node->element;
    }
    POSITION Link(Node* previous, Node* next, Type element) {
        Node* node = new Node{previous, next, std::move(element)};
        (previous ? previous->next : m_head) = node;
        (next ? next->previous : m_tail) = node;
        ++m_count;
        return PositionOf(node);
    }
    Type Take(POSITION position) {
        Type element = std::move(GetAt(position));
        RemoveAt(position);
        return element;
    }

    Node* m_head = nullptr;
    Node* m_tail = nullptr;
    int m_count = 0;
};

/// Lists of pointers do not own what they point to.
using CPtrList = CList<void*>;
using CObList = CList<CObject*>;
template <class Base, class Pointer>
using CTypedPtrList = CList<Pointer, Pointer>;
