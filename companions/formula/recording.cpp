// Writes the records of a Windows metafile. A recording device context won't do: it converts all text by the system's
// code page, and each of our faces needs that of its own character set.
#include <companions/formula/recording.h>

#include <algorithm>
#include <array>
#include <climits>

namespace Corvane::Companion {
namespace {

using Words = std::vector<int>;

std::string Encode(std::wstring_view text, UINT codePage) {
    std::string bytes(2 * text.size(), '\0');
    bytes.resize(WideCharToMultiByte(codePage, WC_NO_BEST_FIT_CHARS, text.data(), text.size(), bytes.data(),
                                     bytes.size(), nullptr, nullptr));
    return bytes;
}

void AppendBytes(Words& words, std::string bytes) {
    if (bytes.size() % 2 != 0) bytes += '\0';
    for (size_t index = 0; index < bytes.size(); index += 2) words.push_back(MAKEWORD(bytes[index], bytes[index + 1]));
}

class Recorder {
public:
    explicit Recorder(SIZE size) : m_unit(std::max(size.cx, size.cy) / SHRT_MAX + 1) {
        Add(META_SETWINDOWORG, {0, 0});
        Add(META_SETWINDOWEXT, {Length(size.cy), Length(size.cx)});
        Add(META_SETBKMODE, {TRANSPARENT});
        Add(META_SETTEXTALIGN, {TA_LEFT | TA_BASELINE});
        Add(META_SETTEXTCOLOR, {0, 0});
    }

    void Draw(const Glyphs& run) {
        const Typeface& face = TypefaceOf(run.font.face);
        Words font = {-Length(run.font.size), 0, 0, 0, FW_NORMAL};
        font.push_back(MAKEWORD(run.font.italic, FALSE));
        font.push_back(MAKEWORD(FALSE, face.characterSet));
        font.push_back(MAKEWORD(OUT_TT_PRECIS, CLIP_DEFAULT_PRECIS));
        font.push_back(MAKEWORD(DEFAULT_QUALITY, FF_ROMAN));
        std::string name = Encode(face.name, face.codePage);
        name.resize(LF_FACESIZE);
        AppendBytes(font, name);
        Use(META_CREATEFONTINDIRECT, font, m_font);

        // One character a record: readers disagree on how advances apply to characters of two bytes.
        int x = run.at.x;
        for (const wchar_t character : run.text) {
            const std::string bytes = Encode({&character, 1}, face.codePage);
            Words text = {Length(run.at.y), Length(x), static_cast<int>(bytes.size()), 0};
            AppendBytes(text, bytes);
            Add(META_EXTTEXTOUT, text);
            x += TextWidth({character}, run.font);
        }
    }

    void Draw(const Stroke& stroke) {
        Use(META_CREATEPENINDIRECT, {PS_SOLID, Length(stroke.thickness), 0, 0, 0}, m_pen);
        Words line = {static_cast<int>(stroke.points.size())};
        for (const POINT& point : stroke.points) line.insert(line.end(), {Length(point.x), Length(point.y)});
        Add(META_POLYLINE, line);
    }

    std::vector<BYTE> Finish() {
        constexpr int InMemory = 1, HeaderWords = 9, Version = 0x300, EndOfFile = 0;
        Add(EndOfFile, {});
        const size_t size = HeaderWords + m_records.size();
        m_records.insert(m_records.begin(), {InMemory, HeaderWords, Version, LOWORD(size), HIWORD(size),
                                             static_cast<int>(m_slots.size()), m_longestRecord, 0, 0});
        std::vector<BYTE> bytes;
        for (const int word : m_records) bytes.insert(bytes.end(), {LOBYTE(word), HIBYTE(word)});
        return bytes;
    }

private:
    static constexpr int None = -1;

    int Length(int hundredths) const { return hundredths / m_unit; }

    void Add(int function, const Words& parameters) {
        const int size = static_cast<int>(parameters.size()) + 3;
        m_records.insert(m_records.end(), {size, 0, function});
        m_records.insert(m_records.end(), parameters.begin(), parameters.end());
        m_longestRecord = std::max(m_longestRecord, size);
    }

    /// Creates and selects an object, and deletes the one that it replaces. A new object takes the first free slot.
    void Use(int creation, const Words& description, int& current) {
        const auto free = std::ranges::find(m_slots, false);
        const int slot = static_cast<int>(free - m_slots.begin());
        *free = true;
        Add(creation, description);
        Add(META_SELECTOBJECT, {slot});
        if (current != None) {
            Add(META_DELETEOBJECT, {current});
            m_slots[current] = false;
        }
        current = slot;
    }

    int m_unit;  ///< In 0.01 mm; more than 1 where the size would not fit 16 bits.
    Words m_records;
    int m_longestRecord = 0;
    std::array<bool, 3> m_slots = {};  ///< A font, a pen and the successor of one of them.
    int m_font = None;
    int m_pen = None;
};

}  // namespace

std::vector<BYTE> Record(const Box& page, SIZE size) {
    Recorder recorder(size);
    for (const Glyphs& run : page.glyphs) recorder.Draw(run);
    for (const Stroke& stroke : page.strokes) recorder.Draw(stroke);
    return recorder.Finish();
}

}  // namespace Corvane::Companion
