// A check of the sectioned data file that a host can run on the user's machine.
#include <corvane/calculation/module/sectioned_file.h>
#include <corvane/framework/windows/message_box.h>

namespace {

// Writes a sample file of 2,000 numbered sections with twelve items each, closes it, then opens it
// again and looks up the first three keys of each section six times. The lookups test that the
// keys are present and do not compare values.
constexpr wchar_t FileName[] = L"test.dbf";
constexpr wchar_t Version[] = L"CDataBaseFile Version 1.00 1998-2-7";
constexpr int Sections = 2000;
constexpr int LookUps = 6;
constexpr const wchar_t* Keys[] = {
    L"1Num_Liang", L"2Num_Zhu",   L"3Num_Ban",   L"4Num_Qiang", L"5Num_Liang", L"6Num_Zhu",
    L"7Num_Ban",   L"8Num_Qiang", L"9Num_Liang", L"10Num_Zhu",  L"11Num_Ban",  L"12Num_Qiang",
};

bool WriteSample() {
    CDataBaseFile file;
    if (!file.Open_File(FileName, CDataBaseFile::IO_WRITE)) return false;
    file.Write_FileVersion(Version);
    file.Begin_Segment(L"Control");
    file.Add_Item(L"Num_Liang", L"%d", 100);
    file.Add_Item(L"Num_Zhu", L"%d", 105);
    file.Add_Item(L"Num_Ban", L"%d", 100);
    file.Add_Item(L"Num_Qiang", L"%d", 1000);
    file.End_Segment();
    for (int section = 0; section < Sections; ++section) {
        // This line falls after one section's recorded end and before the next one's start, so it
        // belongs to neither.
        file.Write_Line(L"===========================%d=======", section + 1);
        file.Begin_Segment(L"Item%d", section);
        for (int item = 0; item < std::ssize(Keys); ++item)
            file.Write_Item(Keys[item], item == 0 ? L"%d,1,2,3,4" : L"%d", section * 100 + item % 4 + 1);
        file.End_Segment();
    }
    // The results of the single writes are not tested above, because Close_File gives 0 when one
    // of them failed.
    return file.Close_File();
}

bool ReadSample() {
    CDataBaseFile file;
    if (!file.Open_File(FileName, CDataBaseFile::IO_READ)) return false;
    // This takes the next line of the stream, so it must come before the first Read_Segment.
    if (!file.Check_FileVersion(Version)) {
        AfxMessageBox(L"File Version Error !");
        return false;
    }
    for (int section = 0; section < Sections; ++section) {
        if (!file.Read_Segment(L"Item%d", section)) return false;
        for (int round = 0; round < LookUps; ++round)
            if (!file.Get_Item(Keys[0]) || !file.Get_Item(Keys[1]) || !file.Get_Item(Keys[2])) return false;
    }
    return true;
}

}  // namespace

void test_database() {
    if (!WriteSample()) return;
    AfxMessageBox(L"Write OK");
    if (ReadSample()) AfxMessageBox(L"Read Ok");
}
