// The link of a circular doubly linked list.
#pragma once

#include <corvane/export.h>

/// Base class for the elements of a ring. Any node stands for its whole ring, and a new node is a ring of one.
/// A node does not own its neighbours, and deleting it does not unlink it.
class CORVANE_API Node {
public:
    Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    /// The following node.
    Node* next() const { return m_pNext; }
    /// The preceding node.
    Node* prev() const { return m_pPrev; }
    /// Links `node`, a ring of one, in after this node and returns it.
    Node* insert(Node* node);
    /// Unlinks this node, which becomes a ring of one, and returns it.
    Node* remove();
    /// Exchanges the successors of the two nodes: that joins two rings, or cuts one ring in two.
    void splice(Node* other);

    Node* m_pNext = this;
    Node* m_pPrev = this;
};
