// Linking and unlinking the nodes of a ring.
#include <corvane/geometry/mesh/ring_node.h>

#include <utility>

Node::~Node() = default;

Node* Node::insert(Node* node) {
    if (node) {
        node->m_pNext = node->m_pPrev = node;
        splice(node);
    }
    return node;
}

Node* Node::remove() {
    // The predecessor takes over this node's successor, and this node gets itself. A ring of one
    // stays unchanged.
    splice(m_pPrev);
    return this;
}

void Node::splice(Node* other) {
    if (!other) return;
    // With a, b in one ring and n alone, a.splice(n) gives a, n, b.
    std::swap(m_pNext, other->m_pNext);
    m_pNext->m_pPrev = this;
    other->m_pNext->m_pPrev = other;
}
