// CQvIntSet: a set of integers from a fixed range.
#pragma once

#include <corvane/export.h>
#include <corvane/framework/core/array.h>

#include <vector>

/// One bit for each value of [low, high]. A value outside the range is never a member. Sets are combined and compared
/// only with sets of the same range.
class CORVANE_API CQvIntSet {
public:
    /// The range 0 to count - 1, but at least 32 values; empty.
    explicit CQvIntSet(int count);
    /// Empty. A `high` below `low` is raised to it.
    CQvIntSet(int low, int high);
    CQvIntSet(const CQvIntSet&) = default;
    /// Keeps this set's range, and takes those members of `other` that lie in it.
    CQvIntSet& operator=(const CQvIntSet& other);

    /// These five return 0.
    int add(int value);
    int remove(int value);
    int clear();
    int fill();
    int AddArray(const CArray<int, int>* values);

    /// 1 for a member.
    int find(int value) const;
    /// The number of members.
    int GetCount() const;
    /// Appends the members in ascending order and returns 0.
    int GetArray(CArray<int, int>* values) const;

    /// In place. They return this set, or null without a change when the ranges differ.
    CQvIntSet* unionset(const CQvIntSet* other);
    CQvIntSet* difference(const CQvIntSet* other);
    CQvIntSet* intersection(const CQvIntSet* other);

    /// Union, difference and intersection; a set of another range has no effect.
    CQvIntSet& operator+=(const CQvIntSet& other);
    CQvIntSet& operator-=(const CQvIntSet& other);
    CQvIntSet& operator*=(const CQvIntSet& other);
    CQvIntSet operator+(const CQvIntSet& other) const { return CQvIntSet(*this) += other; }
    CQvIntSet operator-(const CQvIntSet& other) const { return CQvIntSet(*this) -= other; }
    CQvIntSet operator*(const CQvIntSet& other) const { return CQvIntSet(*this) *= other; }

    /// Equality, superset and subset; false when the ranges differ.
    bool operator==(const CQvIntSet&) const = default;
    bool operator>=(const CQvIntSet& other) const { return *this * other == other; }
    bool operator<=(const CQvIntSet& other) const { return other >= *this; }

    /// The bounds of the range, both members of it.
    int GetLow() const { return m_nLow; }
    int GetHigh() const { return m_nHigh; }
    /// The number of values in the range.
    int GetSize() const;

    /// The bits: value v is bit (v - low) % 32 of word (v - low) / 32. A word that isn't there reads as 0.
    DWORD GetDword(int index) const { return index >= 0 && index < GetDwCount() ? m_words[index] : 0; }
    int GetDwCount() const { return static_cast<int>(m_words.size()); }
    DWORD* GetPointer() { return m_words.data(); }

private:
    bool InRange(int value) const { return value >= m_nLow && value <= m_nHigh; }
    DWORD OffsetOf(int value) const { return static_cast<DWORD>(value) - static_cast<DWORD>(m_nLow); }
    CQvIntSet* Combine(const CQvIntSet* other, DWORD (*operation)(DWORD, DWORD));

    int m_nHigh;
    int m_nLow;
    std::vector<DWORD> m_words;
};
