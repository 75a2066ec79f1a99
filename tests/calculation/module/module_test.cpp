// A module's data file, its file set and the writing of its sketches and books.
#include <corvane/calculation/calculation.h>
#include <corvane/drawing/document/builder/builder.h>
#include <corvane/foundation/foundation.h>
#include <gmock/gmock.h>
#include <tests/support/files.h>
#include <tests/support/modal_driver.h>
#include <tests/support/prompt.h>

using namespace Corvane;
using namespace Corvane::Testing;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Runs modules and queries against a temporary folder and checks the files they leave there and
// the boxes they show. Data and Calculation are the smallest modules that work: three sketches,
// one book, and a plain file copy for the model. Module points the global G_strWorkPath at its
// folder, and file names built from the name m land there. Answers to boxes and file dialogs are
// set before the call that opens them.
struct Data : CYdDataBase {
    Data() {
        m_strFileName = L"m";
        m_nJianTu = 3;
        m_nJss = m_bYunTu[1] = 1;
    }
    int OnReadFile(const wchar_t*) override { return 1; }
    int OnWriteFile(const wchar_t*) override { return 1; }
    int CopyModelFiles(const wchar_t* source, const wchar_t* target) override {
        return CopyFileW(source, target, FALSE);
    }
};

struct Calculation : CJiSuanBase {
    int MakeJianTu(int sketch, CBase_SGT* drawing, CChang*) override {
        drawing->Draw_Line(0, 0, 1, 1);
        // The third sketch reports NoSketch, which WriteJianTu takes as success without leaving a
        // file.
        return sketch < 2 ? 1 : NoSketch;
    }
    int MakeJiSuanShu(int, CRTF* writer) override { return writer->InsertText(L"A"); }
};

class Module : public testing::Test {
protected:
    Module() { G_strWorkPath = folder.Path(); }
    // The handle is a temporary in the callers and closes at the end of their statement, so in.dat
    // can be written again by the next call.
    FileHandle Holding(std::string_view bytes) { return OpenFile(folder.Write(L"in.dat", bytes).c_str(), L"rt"); }

    WorkFolder folder;
    Data data;
    Calculation calculation;
};

TEST_F(Module, BaseDataKeepTheirStoredOrderAndWarnOfAnotherDesignCode) {
    data.SetBiaoShi(OpenFile(folder.Path(L"m.dat").c_str(), L"wt").get(), L"V1", 1);
    EXPECT_EQ(folder.Read(L"m.dat"),
              "##V1\r\n0,1,1,1,1,0,0,1,2010\r\n20.000000,20.000000,100.000000,20.000000\r\n,1-1\r\n");

    // The comment line is skipped. Of the nine numbers the first is not part of m_nBase, the next
    // seven are, and the last is the design code's year, whose 2008 brings the warning. The last
    // two values of m_fBase are stored swapped: 1,2,4,3 reads as 1, 2, 3, 4.
    EXPECT_EQ(data.CheckBiaoShi(Holding("##V1\n//note\n1,2,3,4,5,6,7,8,2008\n1,2,4,3\n,B\n").get(), L"V1", 1), 1);
    EXPECT_THAT(data.m_fBase, ElementsAre(1, 2, 3, 4));
    EXPECT_THAT(data.m_nBase, ElementsAre(2, 3, 4, 5, 6, 7, 8));
    EXPECT_STREQ(data.m_szBaseText1, L"");
    EXPECT_STREQ(data.m_szBaseText2, L"B");
    EXPECT_THAT(PromptText(), HasSubstr(L"上次采用水工规范(SL 191-2008)"));
    EXPECT_THAT(PromptText(), HasSubstr(L"HPB300"));
}

TEST_F(Module, OnlyAnOlderVersionLosesItsResults) {
    const struct {
        const char* line;
        int version;
        bool resultsStay;
    } cases[] = {
        {"##V10\n", 3, true},
        {"##V1\n", 1, false},
        {"##V1 of 1998\n", 1, false},
        {"##other\n", 0, true},
    };
    Modals().AnswerBox();
    for (const auto& [line, version, resultsStay] : cases) {
        const std::wstring results = folder.Write(L"m.out", "x");
        // The result is the place in the list counted from 1, and the empty entry counts, so V10
        // is 3. V1 gives 1, which is below 3, and the results go; an unknown mark gives 0 and
        // keeps them.
        EXPECT_EQ(data.CheckMultiBiaoShi(Holding(line).get(), L"V1;; V10", 0, 3), version) << line;
        EXPECT_EQ(FileExists(results), resultsStay) << line;
    }
    EXPECT_EQ(Modals().Last().text, L"文件类型不匹配 !");
}

TEST_F(Module, WritesAndRemovesItsFileSet) {
    for (int sketch = 0; sketch < 3; ++sketch) EXPECT_EQ(calculation.WriteJianTu(&data, sketch, 1), 1);
    EXPECT_EQ(calculation.WriteJiSuanShu(&data, 40), 1);
    // File numbers are one higher than the sketch's index: m_bYunTu[1] is what gives m_jt_02 its
    // chg file, which Remove_Result_Files leaves in place.
    EXPECT_THAT(folder.Names(), ElementsAre(L"m_jss_01.rtf", L"m_jt_01.dxf", L"m_jt_02.chg", L"m_jt_02.dxf"));
    EXPECT_THAT(folder.Read(L"m_jss_01.rtf"), testing::EndsWith("\\'41}}"));
    data.Remove_Result_Files(G_strWorkPath);
    EXPECT_THAT(folder.Names(), ElementsAre(L"m_jt_02.chg"));
}

TEST_F(Module, FolderThatCannotBeWrittenKeepsTheEarlierFiles) {
    const std::wstring files[] = {folder.Write(L"m_jss_01.rtf", "old"), folder.Write(L"m_jt_01.dxf", "old")};
    // The attribute also stops a user whom the folder's permissions don't.
    for (const std::wstring& file : files) SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_READONLY);
    RunOutside({"chmod", "a-w", UnixPath(folder.Path())});
    Modals().AnswerBox();
    EXPECT_EQ(calculation.WriteJianTu(&data, 0, 1), 0);
    EXPECT_THAT(Modals().Last().text, testing::EndsWith(L"m_jt_01.dxf时发生错误 !"));
    Modals().AnswerBox();
    EXPECT_EQ(calculation.WriteJiSuanShu(&data, 0), 0);
    EXPECT_THAT(Modals().Last().text, testing::EndsWith(L"m_jss_01.rtf时发生错误 !"));
    // Write access comes back before the folder is cleaned up, which would fail without it.
    RunOutside({"chmod", "-R", "u+w", UnixPath(folder.Path())});
    for (const std::wstring& file : files) EXPECT_EQ(ReadBytes(file), "old");
    EXPECT_EQ(folder.Names().size(), 2u);
}

TEST_F(Module, AsksBeforeReplacingAFileOfAnotherNameThanTyped) {
    folder.Write(L"m.dat", "new");
    folder.Write(L"JOB.RZ4", "old");
    for (const int answer : {IDNO, IDYES}) {
        // The typed job.txt doesn't exist, but the file is saved with the extension RZ4 and so
        // meets JOB.RZ4, whose name differs in case alone. Answering no returns 0 and leaves it
        // untouched.
        Modals().AnswerFileDialog(folder.Path(L"job.txt"));
        Modals().AnswerBox(answer);
        EXPECT_EQ(data.WriteToFile(nullptr), answer == IDYES);
        EXPECT_EQ(folder.Read(L"JOB.RZ4"), answer == IDYES ? "new" : "old");
    }
    Modals().AnswerFileDialog(folder.Write(L"other.RZ4", "other"));
    EXPECT_EQ(data.ReadFromFile(nullptr), 1);
    EXPECT_EQ(folder.Read(L"m.dat"), "other");
}

TEST_F(Module, ListsOnlyTheOfferedRepresentations) {
    CString names[5];
    EXPECT_EQ(data.m_TypeSGT[2].SGTString(names), 5);
    EXPECT_EQ(names[4], L"编辑表格");
    EXPECT_EQ(data.m_TypeSGT[3].SGTString(names), 1);
    EXPECT_EQ(data.m_TypeSGT[2].m_CaoZuo[1].m_nOption[8], 1);
    data.m_TypeSGT[2].m_bOn = 1;
    EXPECT_EQ(data.SGTString(names), 2);
    // Type 1 is off, so place 1 in the list is type 2; place 2 is past the end and gives 0.
    EXPECT_EQ(data.GetTypeSGT(1), 2);
    EXPECT_EQ(data.GetTypeSGT(2), 0);
}

TEST_F(Module, QueryReadsBackItsNameAndDropsOlderFiles) {
    CYdBaseData query, read;
    query.m_strName = L"一号 楼";
    query.m_strExt = L"Q";
    {
        const FileHandle file = OpenFile(folder.Path(L"q").c_str(), L"w+t");
        EXPECT_EQ(query.SaveData(file.get()), 1);
        // Nothing here rewinds the file between saving and loading, so the two methods must see to
        // it.
        read.LoadData(file.get());
    }
    EXPECT_EQ(read.m_strName, query.m_strName);
    EXPECT_THAT(folder.Read(L"q"), testing::EndsWith(" NONAME.DXF NONAME.RTF \r\n"));
    read = query;
    // Assignment doesn't take over m_strExt, although query holds Q.
    EXPECT_EQ(read.m_strExt, L"");

    const std::wstring drawing = folder.Write(query.GetDxfFileName(7).GetString(), "x");
    EXPECT_EQ(query.CheckMultiBiaoShi(Holding("##A\n").get(), L"A;B", 2), 1);
    EXPECT_FALSE(FileExists(drawing));
}

}  // namespace
