// The kinds of damage.
#include <tests/robustness/mutation.h>

#include <cfloat>
#include <random>

namespace Corvane::Testing {
namespace {

/// Time and memory are judged by fixed limits, so an input must stay small.
constexpr std::size_t LargestInput = 64 * 1024;

// Sign and point belong to a number but the exponent's letter does not, so "-1.5" is one number
// and "1e5" is two.
constexpr std::string_view NumberCharacters = "0123456789.-";
// clang-format off
constexpr std::string_view ExtremeNumbers[] = {
    "", "0", "-1", "1", "2", "3", "255", "256", "360", "32767", "65536", "1000000", "100000000", "2147483647",
    "-2147483648", "4294967295", "99999999999999999999", "0.001", "1e-6", "1e-30", "1e-45", "1e-320", "1e10", "-1e18",
    "3e38", "-3e38", "1e150", "1e308", "-1e308", "1e999", "nan", "inf", "1.#INF", "%s%n"};
constexpr std::int16_t ExtremeShorts[] = {0, 1, 2, -1, -2, 127, 255, 256, 1000, INT16_MAX, INT16_MIN};
constexpr std::int32_t ExtremeInts[] = {
    0, 1, 2, 3, -1, 256, 30'000, 65'536, 1'000'000, 100'000'000, 1 << 30, INT32_MAX, INT32_MIN};
constexpr double ExtremeReals[] = {
    0, -1, 1e-3, 1e-6, 1e-30, DBL_TRUE_MIN, 1e6, 3e9, -1e18, FLT_MAX, -FLT_MAX, 1e150, DBL_MAX, -DBL_MAX, INFINITY, NAN};
// clang-format on

class Mutator {
public:
    // Needs at least one seed. Choosing it is the first draw from the generator, so the number
    // settles the seed as well as the damage.
    Mutator(const Seeds& seeds, std::uint32_t number) : m_random(number), m_bytes(OneOf(seeds)) {}

    std::string Damaged(Form form) && {
        using Damage = void (Mutator::*)();
        using M = Mutator;
        static constexpr Damage ofAnyFile[] = {&M::Cut, &M::FlipBit, &M::SetByte, &M::DropBytes, &M::RepeatBytes};
        // Repeated entries are weights: four of seven choices spoil a number.
        static constexpr Damage ofText[] = {&M::SpoilNumber, &M::SpoilNumber, &M::SpoilNumber, &M::SpoilNumber,
                                            &M::CopyLine,    &M::DropLines,   &M::RepeatLines};
        static constexpr Damage ofBinary[] = {&M::SpoilShort, &M::SpoilInt, &M::SpoilReal,
                                              &M::FlipBit,    &M::SetByte,  &M::CopyBytes};
        // Does one to four rounds, but stops once the bytes are gone, since AnyPlace would then
        // divide by zero.
        for (std::size_t left = 1 + Below(4); left > 0 && !m_bytes.empty(); --left) {
            const Damage damage = Below(3) == 0        ? OneOf(ofAnyFile)
                                  : form == Form::Text ? OneOf(ofText)
                                                       : OneOf(ofBinary);
            (this->*damage)();
        }
        return std::move(m_bytes);
    }

private:
    struct Stretch {
        std::size_t start, length;
    };

    // The limit must not be 0. The standard fixes the output of mt19937, so a plain remainder
    // gives the same draws with every library.
    std::size_t Below(std::size_t limit) { return m_random() % limit; }
    template <class Choices>
    const std::ranges::range_value_t<Choices>& OneOf(const Choices& choices) {
        return choices[Below(std::size(choices))];
    }

    std::size_t AnyPlace() { return Below(m_bytes.size()); }
    // One to 64 bytes, with short stretches likelier. The stretch may run past the end, where
    // substr and replace stop by themselves.
    Stretch AnyBytes() { return {AnyPlace(), 1 + Below(std::size_t{1} << Below(7))}; }
    // Whole lines with their line ends, from the line around a random place. In "ab\ncd\n", place
    // 4 gives start 3 and length 3. A place on a line end takes the line after it, which is empty
    // at the end of the file.
    Stretch AnyLines(std::size_t count) {
        const std::size_t before = m_bytes.rfind('\n', AnyPlace());
        const std::size_t start = before == m_bytes.npos ? 0 : before + 1;
        std::size_t end = start;
        while (count-- > 0) end = std::min(m_bytes.find('\n', end), m_bytes.size() - 1) + 1;
        return {start, end - start};
    }

    std::string At(Stretch stretch) const { return m_bytes.substr(stretch.start, stretch.length); }
    void Replace(Stretch stretch, std::string_view bytes) { m_bytes.replace(stretch.start, stretch.length, bytes); }

    /// Mostly once or twice; now and then often enough for a long line or a deep nesting.
    void Repeat(Stretch stretch) {
        const std::string piece = At(stretch);
        std::string copies;
        // Seven times in eight this makes one or two copies, otherwise up to 2000. The size is
        // checked before each copy is added, so the last one may pass the limit by less than its
        // own length.
        for (std::size_t left = 1 + Below(Below(8) == 0 ? 2000 : 2); left > 0; --left)
            if (m_bytes.size() + copies.size() < LargestInput) copies += piece;
        m_bytes.insert(stretch.start, copies);
    }

    template <class Field>
    void Overwrite(Field value) {
        // Half the time the place is rounded down to an even one, 7 to 6, where aligned fields
        // start. A value that reaches past the end lengthens the file.
        const std::size_t place = AnyPlace();
        Replace({Below(2) ? place : place / 2 * 2, sizeof value},
                {reinterpret_cast<const char*>(&value), sizeof value});
    }

    // The new size is below the old one, so at least one byte goes and possibly all of them.
    void Cut() { m_bytes.resize(AnyPlace()); }
    void FlipBit() { m_bytes[AnyPlace()] ^= static_cast<char>(1 << Below(8)); }
    // Half of the draws stay below 16, which makes small counts and control bytes common.
    void SetByte() { m_bytes[AnyPlace()] = static_cast<char>(Below(Below(2) ? 256 : 16)); }
    void DropBytes() { Replace(AnyBytes(), ""); }
    void RepeatBytes() { Repeat(AnyBytes()); }
    void CopyBytes() {
        const std::string piece = At(AnyBytes());
        // Writes over what is there instead of inserting, so later bytes keep their offsets.
        Replace({AnyPlace(), piece.size()}, piece);
    }

    void SpoilShort() { Overwrite(OneOf(ExtremeShorts)); }
    void SpoilInt() { Overwrite(OneOf(ExtremeInts)); }
    void SpoilReal() { Overwrite(OneOf(ExtremeReals)); }

    void SpoilNumber() {
        const std::size_t inside = m_bytes.find_first_of(NumberCharacters, AnyPlace());
        // With no number from the chosen place to the end, a flipped bit stands in, so the round
        // still does damage.
        if (inside == m_bytes.npos) return FlipBit();
        const std::size_t before = m_bytes.find_last_not_of(NumberCharacters, inside);
        const std::size_t start = before == m_bytes.npos ? 0 : before + 1;
        // In "a 12.5;", place 4 is the point: the number starts at 2, ends before 6, and its 4
        // characters are replaced. For a number that ends the file the search gives npos, and
        // replace cuts the huge length down to what is left.
        Replace({start, m_bytes.find_first_not_of(NumberCharacters, inside) - start}, OneOf(ExtremeNumbers));
    }
    void CopyLine() {
        const std::string line = At(AnyLines(1));
        Replace(AnyLines(1), line);
    }
    void DropLines() { Replace(AnyLines(1 << Below(4)), ""); }
    void RepeatLines() { Repeat(AnyLines(1 << Below(5))); }

    // Must stay declared before m_bytes, whose initializer already draws from it.
    std::mt19937 m_random;
    std::string m_bytes;
};

}  // namespace

std::string Mutated(const Seeds& seeds, Form form, std::uint32_t number) {
    return Mutator(seeds, number).Damaged(form);
}

}  // namespace Corvane::Testing
