// CQvIntSet.
#include <corvane/foundation/numerics/int_set.h>
#include <corvane/framework/core/numbers.h>

#include <algorithm>

namespace {

// Stores the set as a vector of 32-bit words with one bit for each value of the range. A value
// passes InRange before its unsigned offset from the low bound selects a word and a bit. Sets of
// equal range are merged word by word in Combine, while counting, listing and assignment across
// ranges walk the values through find. Bits of the last word above the high bound must stay 0,
// because equality compares whole words.
constexpr int WordBits = 32;

DWORD BitAt(DWORD offset) {
    // The remainder binds tighter than the shift, so offset 37 gives bit 5.
    return DWORD{1} << offset % WordBits;
}

template <class Visit>
void ForEachMember(const CQvIntSet& set, Visit visit) {
    // The counter is wider than int so that the loop also ends when the high bound is the largest
    // int.
    for (long long value = set.GetLow(); value <= set.GetHigh(); ++value)
        if (set.find(static_cast<int>(value))) visit(static_cast<int>(value));
}

}  // namespace

CQvIntSet::CQvIntSet(int count) : CQvIntSet(0, std::max(count, WordBits) - 1) {}

// The members are initialized in their declared order, high, low, words, so OffsetOf can already
// use both bounds here. The range -5 to 40 has the last offset 45 and gets 45 / 32 + 1 = 2 words.
CQvIntSet::CQvIntSet(int low, int high)
    : m_nHigh(std::max(low, high)), m_nLow(low), m_words(OffsetOf(m_nHigh) / WordBits + 1) {}

CQvIntSet& CQvIntSet::operator=(const CQvIntSet& other) {
    // Self-assignment ends here, as the ranges agree, and so never reaches the clear below.
    if (Combine(&other, [](DWORD, DWORD theirs) { return theirs; })) return *this;
    clear();
    ForEachMember(other, [this](int value) { add(value); });
    return *this;
}

int CQvIntSet::add(int value) {
    if (InRange(value)) m_words[OffsetOf(value) / WordBits] |= BitAt(OffsetOf(value));
    return 0;
}

int CQvIntSet::remove(int value) {
    if (InRange(value)) m_words[OffsetOf(value) / WordBits] &= ~BitAt(OffsetOf(value));
    return 0;
}

int CQvIntSet::clear() {
    std::ranges::fill(m_words, 0);
    return 0;
}

int CQvIntSet::fill() {
    std::ranges::fill(m_words, ~DWORD{0});
    // Cuts the bits beyond the range: with a last offset of 45 the shift is 31 - 13 = 18, which
    // leaves bits 0 to 13.
    m_words.back() >>= WordBits - 1 - OffsetOf(m_nHigh) % WordBits;
    return 0;
}

int CQvIntSet::AddArray(const CArray<int, int>* values) {
    if (values)
        for (const int value : *values) add(value);
    return 0;
}

int CQvIntSet::find(int value) const {
    return InRange(value) && (m_words[OffsetOf(value) / WordBits] & BitAt(OffsetOf(value)));
}

int CQvIntSet::GetCount() const {
    int count = 0;
    ForEachMember(*this, [&](int) { ++count; });
    return count;
}

int CQvIntSet::GetArray(CArray<int, int>* values) const {
    if (values) ForEachMember(*this, [&](int value) { values->Add(value); });
    return 0;
}

int CQvIntSet::GetSize() const {
    // The sum is formed in floating point because the full int range has 2^32 values, which a
    // DWORD would wrap to 0.
    return Corvane::SaturatedInt(OffsetOf(m_nHigh) + 1.0);
}

CQvIntSet* CQvIntSet::Combine(const CQvIntSet* other, DWORD (*operation)(DWORD, DWORD)) {
    // Equal bounds also mean equally many words, which the transform below relies on.
    if (!other || other->m_nLow != m_nLow || other->m_nHigh != m_nHigh) return nullptr;
    std::ranges::transform(m_words, other->m_words, m_words.begin(), operation);
    return this;
}

CQvIntSet* CQvIntSet::unionset(const CQvIntSet* other) {
    return Combine(other, [](DWORD ours, DWORD theirs) { return ours | theirs; });
}

CQvIntSet* CQvIntSet::difference(const CQvIntSet* other) {
    return Combine(other, [](DWORD ours, DWORD theirs) { return ours & ~theirs; });
}

CQvIntSet* CQvIntSet::intersection(const CQvIntSet* other) {
    return Combine(other, [](DWORD ours, DWORD theirs) { return ours & theirs; });
}

CQvIntSet& CQvIntSet::operator+=(const CQvIntSet& other) {
    unionset(&other);
    return *this;
}

CQvIntSet& CQvIntSet::operator-=(const CQvIntSet& other) {
    difference(&other);
    return *this;
}

CQvIntSet& CQvIntSet::operator*=(const CQvIntSet& other) {
    intersection(&other);
    return *this;
}
