// CArray and its named variants.
#pragma once

#include <corvane/framework/core/exception.h>
#include <corvane/framework/core/object.h>
#include <corvane/framework/core/string.h>

#include <climits>
#include <cstdint>
#include <initializer_list>
#include <vector>

/// A growing array. A bad index throws CInvalidArgException in every build; new elements are zeroed or default
/// constructed. The second parameter only tells instantiations apart: elements are always passed by value.
template <class Type, class Argument = const Type&>
class CArray : public CObject {
public:
    CArray() = default;
    CArray(std::initializer_list<Type> elements) : m_elements(elements) {}

    int GetSize() const { return static_cast<int>(m_elements.size()); }
    int GetCount() const { return GetSize(); }
    int GetUpperBound() const { return GetSize() - 1; }
    BOOL IsEmpty() const { return m_elements.empty(); }

    const Type& GetAt(INT_PTR index) const { return m_elements.data()[Checked(index)]; }
    Type& GetAt(INT_PTR index) { return Writable().data()[Checked(index)]; }
    Type& ElementAt(INT_PTR index) { return GetAt(index); }
    const Type& operator[](INT_PTR index) const { return GetAt(index); }
    Type& operator[](INT_PTR index) { return GetAt(index); }
    void SetAt(INT_PTR index, Type element) { GetAt(index) = std::move(element); }

    const Type* GetData() const { return m_elements.data(); }
    Type* GetData() { return Writable().data(); }
    const Type* begin() const { return GetData(); }
    const Type* end() const { return GetData() + m_elements.size(); }
    Type* begin() { return GetData(); }
    Type* end() { return GetData() + m_elements.size(); }

    /// Growth is geometric, so the second argument is ignored.
    void SetSize(INT_PTR size, INT_PTR /*growBy*/ = -1) { Writable().resize(CheckedSize(size)); }
    void RemoveAll() { Writable() = std::vector<Type>(); }

    /// Returns the new element's index.
    int Add(Type element) {
        Writable().push_back(std::move(element));
        return GetUpperBound();
    }
    void SetAtGrow(INT_PTR index, Type element) {
        if (index >= GetSize()) SetSize(CheckedSize(index) + 1);
        SetAt(index, std::move(element));
    }
    /// An index beyond the end grows the array up to it first.
    void InsertAt(INT_PTR index, Type element, INT_PTR count = 1) {
        if (index < 0 || count < 0) AfxThrowInvalidArgException();
        if (index > GetSize()) SetSize(index);
        Writable().insert(m_elements.begin() + index, CheckedSize(count), element);
    }
    void RemoveAt(INT_PTR index, INT_PTR count = 1) {
        if (index < 0 || count < 0 || count > GetSize() - index) AfxThrowInvalidArgException();
        Writable().erase(m_elements.begin() + index, m_elements.begin() + index + count);
    }

    /// Returns the index of the first appended element.
    int Append(const CArray& source) {
        const int first = GetSize(), count = source.GetSize();
        for (int i = 0; i < count; ++i) Add(source[i]);
        return first;
    }
    void Copy(const CArray& source) { Writable() = source.m_elements; }

    /// Grows with every access that could change the array, so an index built over it can tell that it is stale.
    std::uint64_t GetWriteCount() const { return m_writes.count; }

private:
    /// Being assigned to, or moved from, is a write too.
    struct WriteCounter {
        WriteCounter() = default;
        WriteCounter(const WriteCounter&) {}
        WriteCounter(WriteCounter&& source) noexcept { ++source.count; }
        WriteCounter& operator=(const WriteCounter&) {
            ++count;
            return *this;
        }
        WriteCounter& operator=(WriteCounter&& source) noexcept {
            ++source.count;
            return *this = source;
        }

        std::uint64_t count = 0;
    };

    std::vector<Type>& Writable() {
        ++m_writes.count;
        return m_elements;
    }
    std::size_t Checked(INT_PTR index) const {
        if (static_cast<std::size_t>(index) >= m_elements.size()) AfxThrowInvalidArgException();
        return index;
    }
    static int CheckedSize(INT_PTR size) {
        if (size < 0) AfxThrowInvalidArgException();
        if (static_cast<std::size_t>(size) >= INT_MAX / sizeof(Type)) AfxThrowMemoryException();
        return static_cast<int>(size);
    }

    std::vector<Type> m_elements;
    WriteCounter m_writes;
};

using CByteArray = CArray<BYTE>;
using CWordArray = CArray<WORD>;
using CDWordArray = CArray<DWORD>;
using CUIntArray = CArray<UINT>;
using CStringArray = CArray<CString>;
/// Arrays of pointers do not own what they point to.
using CPtrArray = CArray<void*>;
using CObArray = CArray<CObject*>;
template <class Base, class Pointer>
using CTypedPtrArray = CArray<Pointer, Pointer>;
