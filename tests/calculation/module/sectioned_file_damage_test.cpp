// A damaged sectioned data file: every whole section reads as written, and nothing reads as another's.
#include <corvane/calculation/module/module.h>
#include <corvane/foundation/foundation.h>
#include <gmock/gmock.h>
#include <tests/support/files.h>
#include <tests/support/modal_driver.h>

#include <algorithm>
#include <charconv>
#include <map>
#include <string>
#include <vector>

using namespace Corvane::Testing;

namespace {

struct Section {
    const wchar_t* name;
    std::map<std::wstring, std::wstring> items;  ///< As they read back, without the line feed.
    std::size_t start = 0, end = 0;              ///< Of its header and after its last line.
    std::size_t indexStart = 0, indexEnd = 0;    ///< Of its index line.
};

/// A file as a module writes one: a version, free lines, and sections written in each of the ways there are. No two
/// names or keys are one byte apart, so that an edit of one byte can't make one into another.
class DamagedSectionedFile : public testing::Test {
protected:
    DamagedSectionedFile() {
        G_strWorkPath = folder.Path();
        CDataBaseFile file;
        file.Open_File(L"data", CDataBaseFile::IO_WRITE);
        file.Write_FileVersion(Version);
        file.Write_Line(L"===========================1=======");
        file.Begin_Segment(L"Pile");
        file.Write_Item(L"pa1", L"%d,1,2,3,4", 101);
        file.Write_Item(L"pa2", L"%.2f", 0.25);
        file.End_Segment();
        file.Write_Line(L"===========================2=======");
        file.Begin_Segment(L"桩 %d", 2);
        file.Add_Item(L"zb1", L"12.5");
        file.Add_Item(L"zb2", L"50%%");
        file.Write_Segment();
        file.Begin_Segment(L"Soil");
        file.Write_Item(L"sc1", L"3");
        file.Write_Line(L"// checked");
        file.Write_Item1(L"sc2", L"100%");
        file.End_Segment();
        file.Write_Line(L"===========================3=======");
        file.Begin_Segment(L"Load");
        file.Write_Item(L"ld1", L"-7.5e3");
        file.Write_Item(L"ld2", L"北");
        file.End_Segment();
        EXPECT_EQ(file.Close_File(), 1);
        written = folder.Read(L"data");
        FindRanges();
    }

    /// The sections' offsets as the index gives them. Their order in the file is that of `sections`.
    void FindRanges() {
        struct Entry {
            std::size_t start, end, lineStart, lineEnd;
        };
        std::vector<Entry> entries;
        const std::size_t trailer = written.rfind("IndexPosition");
        for (std::size_t line = written.find("[Index]\r\n") + 9, lineEnd; line < trailer; line = lineEnd + 2) {
            lineEnd = written.find("\r\n", line);
            Entry entry{0, 0, line, lineEnd + 2};
            const char* const numbers = written.data() + written.rfind(" = ", lineEnd) + 3;
            const char* const blank = std::from_chars(numbers, written.data() + lineEnd, entry.start).ptr;
            std::from_chars(blank + 1, written.data() + lineEnd, entry.end);
            entries.push_back(entry);
        }
        std::ranges::sort(entries, {}, &Entry::start);
        ASSERT_EQ(entries.size(), std::size(sections));
        for (std::size_t index = 0; index < entries.size(); ++index) {
            Section& section = sections[index];
            const std::string header = Corvane::EncodeText(Corvane::Format(L"[ %s ]\r\n", section.name).View());
            ASSERT_EQ(written.compare(entries[index].start, header.size(), header), 0) << ToUtf8(section.name);
            section.start = entries[index].start;
            section.end = entries[index].end;
            section.indexStart = entries[index].lineStart;
            section.indexEnd = entries[index].lineEnd;
        }
    }

    /// That the sections that `isWhole` names read as written, and that no section reads what is not its own. With
    /// `partsExact` the items that a section which is not whole gives are also as written.
    void ExpectSections(const std::string& bytes, const std::function<bool(const Section&)>& isWhole,
                        const std::string& change, bool partsExact = false) {
        folder.Write(L"data", bytes);
        CDataBaseFile file;
        ASSERT_EQ(file.Open_File(L"data", CDataBaseFile::IO_READ), 1) << change;
        for (const Section& section : sections) {
            const bool read = file.Read_Segment(section.name) == 1;
            EXPECT_TRUE(read || !isWhole(section)) << change << ", " << ToUtf8(section.name);
            for (const Section& other : sections)
                for (const auto& [key, value] : other.items) {
                    const wchar_t* found = file.Get_Item(key.c_str());
                    const bool checked = &other == &section && (isWhole(section) || (partsExact && found));
                    EXPECT_TRUE(&other == &section || !found)
                        << change << ", " << ToUtf8(section.name) << " has " << ToUtf8(key);
                    EXPECT_TRUE(!checked || (found && found == value + L"\n")) << change << ", " << ToUtf8(key);
                }
            for (const Section& other : sections) EXPECT_EQ(file.Get_Item(other.name), nullptr) << change;
            EXPECT_EQ(file.Get_Item(L"IndexPosition"), nullptr) << change << ", " << ToUtf8(section.name);
        }
    }

    static constexpr wchar_t Version[] = L"CDataBaseFile Version 1.00 1998-2-7";
    WorkFolder folder;
    std::string written;
    Section sections[4] = {
        {L"Pile", {{L"pa1", L"101,1,2,3,4"}, {L"pa2", L"0.25"}}},
        {L"桩 2", {{L"zb1", L"12.5"}, {L"zb2", L"50%"}}},
        {L"Soil", {{L"sc1", L"3"}, {L"sc2", L"100%"}}},
        {L"Load", {{L"ld1", L"-7.5e3"}, {L"ld2", L"北"}}},
    };
};

TEST_F(DamagedSectionedFile, AnEditOfOneByteLeavesEveryOtherSectionWhole) {
    G_bDispYDXX = 0;  // Some edits make the file damaged, which is reported; that is shown below.
    const std::string replacements[] = {"x", " ", "\r", "\n", "[", "]", "=", std::string(1, '\0'), "7"};
    for (std::size_t at = 0; at < written.size(); ++at) {
        const auto isWhole = [&](const Section& section) {
            return (at < section.start || at >= section.end) && (at < section.indexStart || at >= section.indexEnd);
        };
        for (const std::string& replacement : replacements)
            if (written.compare(at, 1, replacement) != 0)
                ExpectSections(std::string(written).replace(at, 1, replacement), isWhole,
                               "byte " + std::to_string(at) + " made " + std::to_string(replacement[0]));
        ExpectSections(std::string(written).erase(at, 1), isWhole, "byte " + std::to_string(at) + " removed");
        ExpectSections(std::string(written).insert(at, "x"), isWhole, "x put before byte " + std::to_string(at));
    }
    G_bDispYDXX = 1;
}

TEST_F(DamagedSectionedFile, ACutFileIsReportedOnceAndItsWholeSectionsRead) {
    Modals().AllowBoxes();
    // The trailer's number ends 2 bytes before the file.
    const std::size_t trailerWhole = written.size() - 2;
    for (std::size_t cut = 0; cut < written.size(); ++cut) {
        const std::string change = "cut to " + std::to_string(cut) + " bytes";
        const std::size_t boxes = Modals().Seen().size();
        ExpectSections(
            written.substr(0, cut), [&](const Section& section) { return section.end <= cut; }, change, true);
        ASSERT_EQ(Modals().Seen().size(), boxes + (cut < trailerWhole)) << change;
        EXPECT_TRUE(cut >= trailerWhole || Modals().Last().text == L"数据文件已损坏，只能读出其中完好的段: data")
            << change;

        G_bDispYDXX = 0;
        CDataBaseFile file;
        ASSERT_EQ(file.Open_File(L"data", CDataBaseFile::IO_READ), 1);
        EXPECT_EQ(file.Check_FileVersion(Version), cut >= std::wstring_view(Version).size()) << change;
        G_bDispYDXX = 1;
    }
}

}  // namespace
