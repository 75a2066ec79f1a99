// Reads slide files.
#include <corvane/drawing/document/pictures/slide.h>
#include <corvane/foundation/files/binary_reader.h>
#include <corvane/foundation/files/file_handle.h>

#include <algorithm>

using namespace Corvane;

namespace {

// Reads a slide's header and then its records, which it turns into lines, solids and colours of a
// CQvSlide. The position that offset records count from and the current record word are kept in
// the slide itself. ReadHeader has to succeed before ReadRecords, because it sets that position to
// 0,0.
constexpr char Identification[] = "AutoCAD Slide\r\n\x1A";
constexpr BYTE OldLevel = 1;
// Newer levels store the aspect as an integer: 13,333,333 stands for 1.3333333.
constexpr double AspectUnit = 10'000'000;
constexpr int DefaultColour = 7;

/// The high byte of a record's first word. Those between the first two are reserved.
enum RecordKind : BYTE { LastVector = 0x7F, OffsetVector = 0xFB, End, Fill, CommonEndVector, Colour };

struct Dot {
    std::int16_t x = 0, y = 0;

    // The sum is made in int and cut to 16 bits, so 32767 + 1 wraps to -32768.
    Dot Moved(std::int8_t dx, std::int8_t dy) const {
        return {static_cast<std::int16_t>(x + dx), static_cast<std::int16_t>(y + dy)};
    }
};

class SlideReader {
public:
    SlideReader(CQvSlide& slide, FILE* stream) : m_slide(slide), m_in(stream) {}

    bool ReadHeader() {
        // The size counts the terminating zero, which the file must have too: 13 characters, CR,
        // LF, 1A and 0 make 17 bytes.
        char identification[sizeof Identification];
        BYTE type, level;
        m_in.ReadBytes(identification, sizeof identification);
        if (!m_in.ReadInto(type, level) || !std::ranges::equal(identification, Identification)) return false;

        const Dot size = ReadDot();
        const double aspect = level == OldLevel ? m_in.Read<double>() : m_in.Read<std::uint32_t>() / AspectUnit;
        // The hardware fill, then a filler byte or the test number.
        if (!m_in.Skip(level == OldLevel ? 3 : 4)) return false;
        // The slide is changed only from here on, when the whole header has been read.
        m_slide.m_nHighX = size.x;
        m_slide.m_nHighY = size.y;
        m_slide.m_fAspect = static_cast<float>(aspect);
        Remember({});
        return true;
    }

    void ReadRecords() {
        // Stops at the end record or when the data run out; what was read until then stays in the
        // slide.
        for (WORD& word = m_slide.m_wRecord; m_in.ReadInto(word) && HIBYTE(word) != End;) {
            const BYTE kind = HIBYTE(word), low = LOBYTE(word);
            // Here the whole word is the x of the start, which is why it is passed on rather than
            // its low byte.
            if (kind <= LastVector) ReadVector(word);
            if (kind == OffsetVector) ReadOffsetVector(low);
            if (kind == CommonEndVector) ReadCommonEndVector(low);
            if (kind == Fill && low == 0) ReadFill();
            if (kind == Colour) m_slide.SetColor(low ? low : DefaultColour);
        }
    }

private:
    // Braces evaluate from left to right, so x is read before y; a call with parentheses would not
    // promise that.
    Dot ReadDot() { return {m_in.Read<std::int16_t>(), m_in.Read<std::int16_t>()}; }
    Dot Last() const { return {m_slide.m_nLastX, m_slide.m_nLastY}; }

    void Remember(Dot dot) {
        m_slide.m_nLastX = dot.x;
        m_slide.m_nLastY = dot.y;
    }

    // A vector cut off by the end of the data is dropped.
    void AddVector(Dot from, Dot to) {
        if (m_in.Ok()) m_slide.Draw_Line(from.x, from.y, to.x, to.y);
    }

    void ReadVector(std::int16_t fromX) {
        // The start, not the end, is what the next offset record counts from.
        Remember({fromX, m_in.Read<std::int16_t>()});
        AddVector(Last(), ReadDot());
    }

    // Both ends count from the old position, so it is replaced last. From (100,50) the offsets 5,
    // -2, 10, 3 give a line from (105,48) to (110,53), and (105,48) is remembered.
    void ReadOffsetVector(std::int8_t dx1) {
        std::int8_t dy1, dx2, dy2;
        m_in.ReadInto(dy1, dx2, dy2);
        AddVector(Last().Moved(dx1, dy1), Last().Moved(dx2, dy2));
        Remember(Last().Moved(dx1, dy1));
    }

    void ReadCommonEndVector(std::int8_t dx) {
        const Dot end = Last().Moved(dx, m_in.Read<std::int8_t>());
        AddVector(Last(), end);
        Remember(end);
    }

    // A fill's end record, and its vertices after the fourth, come here too and are no start.
    void ReadFill() {
        const Dot start = ReadDot();
        // A start has the number of vertices in x and a negative y.
        if (start.y >= 0 || start.x == 0) return;
        const int count = std::min<int>(start.x, 4);
        Dot corners[4];
        for (int i = 0; i < count; ++i) {
            const WORD word = m_in.Read<WORD>();
            if (HIBYTE(word) != Fill && LOBYTE(word) != 0) return;
            corners[i] = ReadDot();
        }
        if (count < 3 || !m_in.Ok()) return;
        const auto [a, b, c, d] = corners;
        // A triangle repeats its third corner, since the unread fourth would still be 0,0.
        m_slide.Draw_Solid(a.x, a.y, b.x, b.y, c.x, c.y, count == 3 ? c.x : std::abs(d.x),
                           count == 3 ? c.y : std::abs(d.y));
    }

    CQvSlide& m_slide;
    BinaryReader m_in;
};

}  // namespace

int CQvSlide::Read_SLD(const wchar_t* path) {
    // The temporary handle lives until the full expression ends, so the stream is open throughout
    // the read.
    return Read_SLD(OpenFile(path, L"rb").get());
}

int CQvSlide::Read_SLD(FILE* stream) {
    SlideReader reader(*this, stream);
    if (!reader.ReadHeader()) return 0;
    reader.ReadRecords();
    return 1;
}
