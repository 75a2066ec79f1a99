// Texts in DXF files: characters that the code page lacks, the code pages of other programs' files, and values that
// go round unchanged, read by the library and by ezdxf.
#include <corvane/drawing/document/builder/builder.h>
#include <tests/drawing/document/sample.h>
#include <tests/support/outside.h>

#include <clocale>
#include <cstdio>
#include <sstream>

using namespace Corvane;
using namespace Corvane::Testing;
using namespace testing;

namespace {

const wchar_t Peer[] = L"tests/drawing/document/ezdxf_peer.py";
constexpr const wchar_t* ByLayer = L"BYLAYER";

int Write(DXF& drawing, const std::wstring& path, DxfForm form) {
    return form == DxfForm::R12 ? drawing.Write_MemDxf_To_File(path.c_str(), 1)
                                : drawing.Write_MemDxf_To_File2000(path.c_str());
}

/// The ways in which the library writes a file.
enum class Writer { R12, R2000, Streamed };

/// Writes a drawing with the layer and what `draw` adds to it, from memory or streamed call by call.
template <class Draw>
int WriteWith(Writer writer, const std::wstring& path, const std::wstring& layer, Draw draw) {
    // From memory the order is free, as nothing reaches the file before Write. The script and the
    // reader then see the finished drawing.
    if (writer != Writer::Streamed) {
        Drawing drawing;
        drawing.Add_Layer(layer.c_str(), 1, L"CONTINUOUS");
        draw(drawing);
        return Write(drawing, path, writer == Writer::R12 ? DxfForm::R12 : DxfForm::R2000);
    }
    DXF stream;
    if (!stream.New(path.c_str())) return 0;
    // When streaming, the layer has to be added before Write_Tables, which puts the layer table
    // into the file; `draw` may run only after Begin_Entity. A step that fails ends the writing
    // with 0.
    stream.Add_Layer(layer.c_str(), 1, L"CONTINUOUS");
    if (!stream.Write_Tables() || !stream.Begin_Entity()) return 0;
    draw(stream);
    return stream.End_Entity() && stream.Close();
}

std::vector<std::wstring> TextsIn(const CPtrList& list) {
    std::vector<std::wstring> texts;
    // The list holds void pointers, which dynamic_cast does not take, so each goes through
    // ACAD_ENTITY first. Entities of other kinds give null and are left out.
    for (void* item : list)
        if (auto* text = dynamic_cast<ACAD_TEXT*>(static_cast<ACAD_ENTITY*>(item))) texts.emplace_back(text->m_szText);
    return texts;
}

std::vector<std::wstring> Read(const std::wstring& path) {
    Drawing drawing;
    // EXPECT and not ASSERT, which needs a function returning void. After a failed reading the
    // caller still gets the texts found in the list.
    EXPECT_EQ(drawing.Read_FileDxf_To_Mem(path.c_str()), 1);
    return TextsIn(drawing.m_EntityList);
}

/// The UTF-16 units of a text as ezdxf_peer.py prints them.
std::string Units(std::wstring_view text) {
    std::string units;
    char digits[8];
    for (const wchar_t unit : text) {
        // One group of four digits for each unit: "é" gives 00E9, U+1F600 gives D83D DE00. A lone
        // surrogate can be compared this way too, though it has no valid UTF-8 form.
        std::snprintf(digits, sizeof digits, "%04X", unsigned{unit});
        units += (units.empty() ? "" : " ") + std::string(digits);
    }
    return units;
}

/// What ezdxf reads of each text: value, layer and plain text, each as UTF-16 units.
struct TheirText {
    std::string value, layer, plain;
};

std::vector<TheirText> ReadByEzdxf(const std::wstring& path) {
    const Outcome outcome = RunPython(Peer, {"texts", UnixPath(path)});
    EXPECT_TRUE(Succeeded(outcome));
    std::vector<TheirText> texts;
    std::istringstream lines(outcome.output);
    // One line for each text, with tabs between the fields. As hex digits and blanks, even values
    // that contain tabs or line ends cannot upset this.
    for (std::string line; std::getline(lines, line);) {
        TheirText& text = texts.emplace_back();
        std::istringstream fields(line);
        std::getline(fields, text.value, '\t');
        std::getline(fields, text.layer, '\t');
        std::getline(fields, text.plain);
    }
    return texts;
}

/// Sets the C run-time's locale for its lifetime, as a host may.
class InLocale {
public:
    // std::setlocale returns null for a locale that the system lacks and then changes nothing, so
    // a test has to check the object before relying on it.
    explicit InLocale(const char* locale) : m_set(std::setlocale(LC_ALL, locale) != nullptr) {}
    // Goes back to "C", the locale a program starts with, and not to the one before. Two of these
    // objects must therefore not be nested.
    ~InLocale() { std::setlocale(LC_ALL, "C"); }
    explicit operator bool() const { return m_set; }

private:
    bool m_set;
};

class DxfText : public TestWithParam<Writer> {
protected:
    WorkFolder folder;
    std::wstring path = folder.Path(L"a.dxf");
};

INSTANTIATE_TEST_SUITE_P(Writers, DxfText, Values(Writer::R12, Writer::R2000, Writer::Streamed));

TEST_P(DxfText, EveryValueReadsBackAsItWasHereAndInEzdxf) {
    // In the "C" locale the file is code page 936, which holds of these only the Chinese, the ASCII, "é" and "ü".
    const std::wstring layer = L"Ebene ø 층";
    // Among the values are halves of surrogate pairs, text that looks like an escape and must not
    // be decoded, blanks alone, line ends, and 0x1A, which ends a file for the C run-time's text
    // mode.
    const std::wstring values[] = {
        L"Grüße ø",
        L"한국어 ø é ß",
        L"€ 5 € 承台",
        L"\U0001F600 beyond",
        L"\xDFFF",
        L"\xD83D alone",
        L"code \\U+0041 \\U+00e9 \\U+ \\U+12 \\",
        L" ",
        L"  ",
        L"\n",
        L"a\r\nb\x1A c\td",
        L"%% 100%",
    };
    ASSERT_EQ(WriteWith(GetParam(), path, layer,
                        [&](DXF& drawing) {
                            for (const std::wstring& value : values)
                                drawing.Write_Text(0, 0, 0, 3, 0, value.c_str(), L"STANDARD", layer.c_str(), ByLayer,
                                                   ByLayer);
                        }),
              1);
    // Windows puts '?' for a character that a code page lacks. No value contains one, so a '?' in
    // the file would mean a lost character.
    EXPECT_THAT(ReadBytes(path), Not(HasSubstr("?")));
    EXPECT_THAT(Read(path), ElementsAreArray(values));

    const std::vector<TheirText> theirs = ReadByEzdxf(path);
    ASSERT_EQ(theirs.size(), std::size(values));
    for (std::size_t i = 0; i < theirs.size(); ++i) {
        EXPECT_EQ(theirs[i].value, Units(values[i])) << i;
        EXPECT_EQ(theirs[i].layer, Units(layer)) << i;
    }
}

TEST(DxfFromMemory, AnEzdxfDrawingGoesRoundWithAllItsCharacters) {
    const WorkFolder folder;
    const std::wstring path = folder.Path(L"a.dxf");
    const std::wstring text = L"한국어 ø é ß";
    for (const DxfForm form : {DxfForm::R12, DxfForm::R2000}) {
        // Each pass starts from a new file by ezdxf, which replaces the one that the library wrote
        // to this path in the pass before.
        ASSERT_TRUE(Succeeded(RunPython(Peer, {"western", UnixPath(path), ToUtf8(text)})));
        Drawing drawing;
        ASSERT_EQ(drawing.Read_FileDxf_To_Mem(path.c_str()), 1);
        EXPECT_THAT(TextsIn(drawing.m_EntityList), ElementsAre(text));
        ASSERT_EQ(Write(drawing, path, form), 1);
        const std::vector<TheirText> theirs = ReadByEzdxf(path);
        ASSERT_EQ(theirs.size(), 1u);
        EXPECT_EQ(theirs[0].value, Units(text));
    }
}

TEST(DxfFromMemory, ThePlusMinusOfTheBuilderIsSpeltAsDxfReadersKnowIt) {
    const WorkFolder folder;
    const std::wstring path = folder.Path(L"a.dxf");
    const std::unique_ptr<CBase_SGT> builder(NewMemDxf(nullptr));
    builder->Draw_BiaoGao(0, 0, 0, 0);
    // In memory the plus-minus is the character 0x80. The literal is split because a hex escape
    // takes every hex digit that follows, and "\x800" would be another character.
    const std::wstring level =
        L"\x80"
        L"0.000";
    ASSERT_THAT(TextsIn(builder->m_EntityList), ElementsAre(level));
    for (const DxfForm form : {DxfForm::R12, DxfForm::R2000}) {
        ASSERT_EQ(Write(*builder, path, form), 1);
        // The file has %%p, the DXF spelling, which the library's reader turns back into 0x80 and
        // ezdxf shows as ±.
        EXPECT_THAT(ReadBytes(path), AllOf(HasSubstr("\r\n%%p0.000\r\n"), Not(HasSubstr("\x80"))));
        EXPECT_THAT(Read(path), ElementsAre(level));
        const std::vector<TheirText> theirs = ReadByEzdxf(path);
        ASSERT_EQ(theirs.size(), 1u);
        EXPECT_EQ(theirs[0].plain, Units(L"±0.000"));
    }

    // %%P and %%p are both translated on reading, while %%c stays as it is.
    const Source source(
        "  0|SECTION|  2|TABLES|  0|ENDSEC|  0|SECTION|  2|ENTITIES|"
        "  0|TEXT|  1|%%P5 %%p %%c|  0|ENDSEC|");
    Drawing drawing;
    ASSERT_EQ(drawing.Read_FileDxf_To_Mem(source), 1);
    EXPECT_THAT(TextsIn(drawing.m_EntityList), ElementsAre(L"\x80"
                                                           L"5 \x80 %%c"));
}

TEST(DxfReading, TheCodePagesThatOurWriterNamesInAnyLocale) {
    const struct {
        const char* locale;
        std::wstring text;
    } cases[] = {
        {".1251", L"Привет"},  {".1250", L"Zażółć"}, {".1252", L"Fläche ±5"}, {".1253", L"Καλημέρα"},
        {".1254", L"Ağaç"},    {".1255", L"שלום"},   {".1256", L"مرحبا"},     {".1257", L"Ąžuolas"},
        {".1258", L"Đông"},    {".874", L"ภาษาไทย"}, {".932", L"日本語"},     {".949", L"한국어"},
        {".950", L"繁體中文"},
    };
    const WorkFolder folder;
    for (const auto& [locale, text] : cases) {
        for (const DxfForm form : {DxfForm::R12, DxfForm::R2000}) {
            const std::wstring path = folder.Path(L"a.dxf");
            {
                // The locale is in force while the file is written and gone before it is read. The
                // reader must therefore find the code page in the header and not in the locale.
                const InLocale inLocale(locale);
                ASSERT_TRUE(inLocale) << locale;
                Drawing drawing;
                drawing.Add_Layer(text.c_str(), 1, L"CONTINUOUS");
                drawing.Write_Text(0, 0, 0, 3, 0, text.c_str(), L"STANDARD", text.c_str(), ByLayer, ByLayer);
                ASSERT_EQ(Write(drawing, path, form), 1);
            }
            // Each character in the code page itself, and the header names it.
            EXPECT_THAT(ReadBytes(path), AllOf(Not(HasSubstr("\\U+")), HasSubstr(std::string("ANSI_") + (locale + 1))))
                << locale;
            Drawing drawing;
            ASSERT_EQ(drawing.Read_FileDxf_To_Mem(path.c_str()), 1);
            EXPECT_THAT(TextsIn(drawing.m_EntityList), ElementsAre(text)) << locale;
            EXPECT_NE(drawing.FindLayer(text.c_str()), nullptr) << locale;
            const std::vector<TheirText> theirs = ReadByEzdxf(path);
            ASSERT_EQ(theirs.size(), 1u) << locale;
            EXPECT_EQ(theirs[0].value, Units(text)) << locale;
        }
    }
}

TEST(DxfReading, CodePagesThatWindowsDoesNotKnowAreReadAsTextFilesAre) {
    // The bytes CF F0 E8 are При in code page 1251. In 936 the first two make 橡, and E8 begins a
    // pair whose second byte is absent, hence '?'. Lower case and a trailing blank in the name are
    // accepted; a number that is unknown, incomplete or absent is not.
    const std::pair<std::string, std::wstring> cases[] = {
        {"ANSI_1251", L"При"}, {"ansi_1251 ", L"При"}, {"ANSI_99999", L"橡?"},
        {"ANSI_", L"橡?"},     {"ANSI_12x", L"橡?"},   {"DOS866", L"橡?"},
    };
    for (const auto& [name, text] : cases) {
        const Source source("  0|SECTION|  2|HEADER|  9|$DWGCODEPAGE|  3|" + name +
                            "|  0|ENDSEC|  0|SECTION|  2|TABLES|  0|ENDSEC|"
                            "  0|SECTION|  2|ENTITIES|  0|TEXT|  1|\xCF\xF0\xE8|  0|ENDSEC|");
        Drawing drawing;
        ASSERT_EQ(drawing.Read_FileDxf_To_Mem(source), 1);
        EXPECT_THAT(TextsIn(drawing.m_EntityList), ElementsAre(text)) << name;
    }
}

TEST(DxfReading, DrawingsOf2007AndLaterAreUtf8) {
    // After valid UTF-8 come five bytes that are not: C0 AF, an overlong form, and ED A0 80, an
    // encoded surrogate. Each gives one '?' and the '!' behind them survives.
    const std::string bytes = "30\xC2\xB0 \xE6\x89\xBF\xF0\x9F\x98\x80 \xC0\xAF\xED\xA0\x80!";
    const std::wstring utf8 =
        L"30° 承\U0001F600 ?????"
        L"!";
    const std::wstring western = L"30Â° æ‰¿ðŸ˜€ À¯í\xA0€!";
    const std::pair<std::string, std::wstring> cases[] = {
        {"AC1021", utf8},   {"AC1024", utf8},    {"AC1032", utf8},
        {" AC1027 ", utf8}, {"AC1018", western}, {"AC1015", western},
    };
    // The header names ANSI_1252 in every case. From AC1021 on the version outweighs it, blanks
    // around it included; for AC1018 and AC1015 the code page decides.
    for (const auto& [version, text] : cases) {
        const Source source("  0|SECTION|  2|HEADER|  9|$ACADVER|  1|" + version +
                            "|  9|$DWGCODEPAGE|  3|ANSI_1252|  0|ENDSEC|  0|SECTION|  2|TABLES|  0|ENDSEC|"
                            "  0|SECTION|  2|ENTITIES|  0|TEXT|  1|" +
                            bytes + "|  0|ENDSEC|");
        Drawing drawing;
        ASSERT_EQ(drawing.Read_FileDxf_To_Mem(source), 1);
        EXPECT_THAT(TextsIn(drawing.m_EntityList), ElementsAre(text)) << version;
    }

    const WorkFolder folder;
    const std::wstring path = folder.Path(L"a.dxf");
    const std::wstring text = L"30° 承台 Привет \U0001F600";
    ASSERT_TRUE(Succeeded(RunPython(Peer, {"modern", UnixPath(path), ToUtf8(text)})));
    EXPECT_THAT(Read(path), ElementsAre(text));
}

TEST(DxfReading, ValuesOfBlanksAndControlCharactersAreKept) {
    // The last two texts, one with an empty value and one without a value, are dropped; the five
    // with blanks or control characters stay.
    const Source source(
        "  0|SECTION|  2|TABLES|  0|ENDSEC|  0|SECTION|  2|ENTITIES|"
        "  0|TEXT|  1|\\U+0020|  0|TEXT|  1|\\U+000A|  0|TEXT|  1|\\U+DFFF|  0|TEXT|  1|   |"
        "  0|TEXT|  1|\\U+000D\\U+0009|  0|TEXT|  1||  0|TEXT|  0|ENDSEC|");
    const std::wstring kept[] = {L" ", L"\n", L"\xDFFF", L"   ", L"\r\t"};
    Drawing drawing;
    ASSERT_EQ(drawing.Read_FileDxf_To_Mem(source), 1);
    ASSERT_THAT(TextsIn(drawing.m_EntityList), ElementsAreArray(kept));
    const WorkFolder folder;
    const std::wstring path = folder.Path(L"a.dxf");
    // Both forms are written from the one drawing, so the first writing must not alter the texts
    // in memory.
    for (const DxfForm form : {DxfForm::R2000, DxfForm::R12}) {
        ASSERT_EQ(Write(drawing, path, form), 1);
        EXPECT_THAT(Read(path), ElementsAreArray(kept));
    }
}

}  // namespace
