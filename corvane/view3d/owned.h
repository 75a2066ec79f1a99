// Owners for the public arrays and pointers of the 3D classes. Hosts use them as plain pointers; copies are deep.
#pragma once

#include <algorithm>
#include <memory>
#include <vector>

namespace Corvane {

/// An array that converts to a pointer to its first item, or to null while it is empty.
template <class Item>
class OwnedArray {
public:
    operator Item*() { return m_items.empty() ? nullptr : m_items.data(); }
    operator const Item*() const { return m_items.empty() ? nullptr : m_items.data(); }

    int Size() const { return static_cast<int>(m_items.size()); }
    auto begin() { return m_items.begin(); }
    auto end() { return m_items.end(); }

    void Append(const Item& item) { m_items.push_back(item); }
    /// Replaces the items by `count` zeroed ones.
    void Reset(int count = 0) { m_items = std::vector<Item>(std::max(count, 0)); }

private:
    std::vector<Item> m_items;
};

/// Empties arrays that belong together.
template <class Item, std::size_t Count>
void ResetAll(OwnedArray<Item> (&arrays)[Count]) {
    for (OwnedArray<Item>& array : arrays) array.Reset();
}

/// `count`, which a host may have edited, limited to what each of the arrays holds.
template <class Item, std::size_t Count>
int HeldCount(int count, const OwnedArray<Item> (&arrays)[Count]) {
    for (const OwnedArray<Item>& array : arrays) count = std::min(count, array.Size());
    return count;
}

/// A pointer to an object of its own; never null.
template <class Object>
class OwnedPointer {
public:
    explicit OwnedPointer(const Object& object) : m_pObject(std::make_unique<Object>(object)) {}
    OwnedPointer(const OwnedPointer& other) : OwnedPointer(*other.m_pObject) {}
    OwnedPointer(OwnedPointer&&) noexcept = default;
    OwnedPointer& operator=(OwnedPointer other) noexcept {
        m_pObject.swap(other.m_pObject);
        return *this;
    }

    operator Object*() const { return m_pObject.get(); }
    Object* operator->() const { return m_pObject.get(); }

private:
    std::unique_ptr<Object> m_pObject;
};

}  // namespace Corvane
