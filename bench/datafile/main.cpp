// How reading a sectioned data file scales with its sections, and what checking its offsets costs.
#include <bench/datafile/earlier_reader.h>
#include <bench/support/report.h>
#include <corvane/calculation/module/module.h>
#include <corvane/foundation/foundation.h>

using namespace Corvane;

namespace {

// Writes two data files with CDataBaseFile, one with ten times the sections of the other, and
// times reading all their sections back. The time for the larger file is set against the smaller
// file's and against Bench::EarlierReader's on the same larger file. Writing and checking both
// take their contents from Keys and Value, so a reader that returns wrong data fails the run.
// G_strWorkPath has to be set before the first WriteFile, because FileName gives a bare name
// without a folder.
constexpr const wchar_t* Keys[] = {L"1Num_Liang", L"2Num_Zhu",  L"3Num_Ban",  L"4Num_Qiang",
                                   L"5Num_Liang", L"6Num_Zhu",  L"7Num_Ban",  L"8Num_Qiang",
                                   L"9Num_Liang", L"10Num_Zhu", L"11Num_Ban", L"12Num_Qiang"};
// A section is read whole, but only the first three of its twelve keys are looked up and compared.
constexpr int LookedUpKeys = 3;

CString FileName(int sections) {
    return Format(L"%d_sections_%d.dbf", GetCurrentProcessId(), sections);
}

CString Value(int section, int item) {
    // Section 7, item 2 gives "702,1,2,3,4". With fewer than 100 items in a section no two items
    // of a file share a value, so a mix-up of sections or keys shows.
    return Format(L"%d,1,2,3,4", section * 100 + item);
}

/// The file that a host's module writes: a free line and a section of twelve items, over and over.
void WriteFile(int sections) {
    CDataBaseFile file;
    file.Open_File(FileName(sections), CDataBaseFile::IO_WRITE);
    file.Write_FileVersion(L"CDataBaseFile Version 1.00 1998-2-7");
    for (int section = 0; section < sections; ++section) {
        file.Write_Line(L"===========================%d=======", section + 1);
        file.Begin_Segment(L"Item%d", section);
        for (int item = 0; item < std::ssize(Keys); ++item) file.Write_Item(Keys[item], L"%s", Value(section, item));
        file.End_Segment();
    }
    file.Close_File();
}

/// Whether every section read gave its first items.
template <class ReadSection, class Item>
bool ReadEverySection(int sections, ReadSection readSection, Item item) {
    bool right = true;
    for (int section = 0; section < sections; ++section) {
        // Unlike &&, the &= still calls its right side after a failure, so a wrong value doesn't
        // shorten the work being timed.
        right &= readSection(Format(L"Item%d", section));
        for (int key = 0; key < LookedUpKeys; ++key) right &= item(Keys[key]) == Value(section, key) + L'\n';
    }
    return right;
}

double TimeReading(Bench::Report& report, int sections) {
    return report.Time([&] {
        // The file is opened anew in each run, so the cost of opening it counts as well.
        CDataBaseFile file;
        file.Open_File(FileName(sections), CDataBaseFile::IO_READ);
        const bool right = ReadEverySection(
            sections, [&](const CString& name) { return file.Read_Segment(L"%s", name) == 1; },
            [&](const wchar_t* key) {
                const wchar_t* value = file.Get_Item(key);
                // A missing item turns into an empty string, which never equals an expected value,
                // so it fails the check.
                return CString(value ? value : L"");
            });
        report.Require(right, "every section reads back");
    });
}

double TimeEarlierReading(Bench::Report& report, int sections) {
    return report.Time([&] {
        // This reader opens the path as given, so it needs the full one where Open_File gets the
        // bare name. Its constructor reads the index, which puts that into the measured time too.
        Bench::EarlierReader file(WorkFilePath(FileName(sections)));
        const bool right = ReadEverySection(
            sections, [&](const CString& name) { return file.ReadSection(name); },
            [&](const wchar_t* key) {
                const CString* value = file.Item(key);
                return value ? *value : CString();
            });
        report.Require(right, "the earlier reader reads every section back");
    });
}

}  // namespace

int main(int count, char** arguments) {
    Bench::Report report(count, arguments);
    wchar_t folder[MAX_PATH];
    GetTempPathW(MAX_PATH, folder);
    G_strWorkPath = folder;

    const int few = report.Size(2'000, 20), many = 10 * few;
    WriteFile(few);
    WriteFile(many);
    // Measured once and used in both rows, so the two ratios rest on the same time.
    const double reading = TimeReading(report, many);
    report.Row(FormatNarrow("reading every section, %d against %d", many, few), reading, TimeReading(report, few), 12);
    report.Row(FormatNarrow("reading %d sections, against the reader before the offset checks", many), reading,
               TimeEarlierReading(report, many), 1.2);

    DeleteFileW(WorkFilePath(FileName(few)));
    DeleteFileW(WorkFilePath(FileName(many)));
    return report.Status();
}
