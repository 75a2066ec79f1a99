// The sectioned data file and the item index.
#include <corvane/calculation/module/module.h>
#include <corvane/foundation/foundation.h>
#include <gmock/gmock.h>
#include <io.h>
#include <tests/support/files.h>
#include <tests/support/modal_driver.h>

using namespace Corvane::Testing;

namespace {

class SectionedFile : public testing::Test {
protected:
    SectionedFile() { G_strWorkPath = folder.Path(); }

    WorkFolder folder;
    CDataBaseFile file;
};

TEST_F(SectionedFile, ReadsBackAndIndexesTheRawBytes) {
    const CString longValue(L'桩', 295);
    ASSERT_EQ(file.Open_File(L"data", CDataBaseFile::IO_WRITE), 1);
    file.Write_FileVersion(L"V1");
    file.Begin_Segment(L"first");
    file.Add_Item(L"long", L"%s", longValue);
    file.Add_Item(L"long", L"ignored");
    file.Write_Segment();
    file.Write_Line(L"free = line");
    file.Begin_Segment(L"pile %d", 2);
    file.Write_Item1(L"share", L"50%\n");
    file.End_Segment();
    file.Begin_Segment(L"first");
    EXPECT_EQ(file.Write_Item(L"late", L"1"), 0);
    ASSERT_EQ(file.Close_File(), 1);

    const std::string bytes = folder.Read(L"data");
    const size_t second = bytes.find("[ pile 2 ]\r\nshare = 50%%\r\n"), index = bytes.find("[Index]");
    EXPECT_EQ(bytes.substr(index),
              Corvane::FormatNarrow("[Index]\r\nfirst = 4 %d\r\npile 2 = %d %d\r\nIndexPosition = %12d\r\n",
                                    bytes.find("free"), second, index, index));

    ASSERT_EQ(file.Open_File(L"data", CDataBaseFile::IO_READ), 1);
    EXPECT_EQ(file.Check_FileVersion(L"V1"), 1);
    EXPECT_EQ(file.Read_Segment(L"pile 2"), 1);
    EXPECT_STREQ(file.Get_Item(L"share"), L"50%\n");
    EXPECT_EQ(file.Read_Segment(L"first"), 1);
    EXPECT_STREQ(file.Get_Item(L"long"), longValue + L'\n');
    EXPECT_EQ(file.Get_Item(L"free"), nullptr);
}

TEST_F(SectionedFile, AFailedSaveKeepsTheEarlierFile) {
    folder.Write(L"data", "earlier");
    ASSERT_EQ(file.Open_File(L"data", CDataBaseFile::IO_WRITE), 1);
    file.Write_FileVersion(L"V2");
    file.Begin_Segment(L"first");
    EXPECT_EQ(file.Write_Item(L"key", L"1"), 1);
    // Until the file is closed, as when the host stops now, the earlier one is whole.
    EXPECT_EQ(folder.Read(L"data"), "earlier");
    // Without its descriptor the stream's writes fail, as on a failing disk.
    ASSERT_EQ(_close(_fileno(file.m_fp)), 0);
    EXPECT_EQ(file.Close_File(), 0);
    EXPECT_EQ(folder.Read(L"data"), "earlier");
    EXPECT_THAT(folder.Names(), testing::ElementsAre(L"data"));

    ASSERT_EQ(file.Open_File(L"data", CDataBaseFile::IO_WRITE), 1);
    file.Write_FileVersion(L"V2");
    EXPECT_EQ(file.Close_File(), 1);
    EXPECT_THAT(folder.Read(L"data"), testing::StartsWith("V2\r\n[Index]\r\n"));
    EXPECT_THAT(folder.Names(), testing::ElementsAre(L"data"));

    Modals().AnswerBox();
    EXPECT_EQ(file.Open_File(L"missing\\data", CDataBaseFile::IO_WRITE), 0);
    EXPECT_EQ(Modals().Last().text, L"打不开文件: missing\\data");
    EXPECT_EQ(file.Close_File(), 0);
}

TEST_F(SectionedFile, DamagedIndexGivesNoItems) {
    for (const char* bytes :
         {"", "[ a ]\r\nkey = 1\r\n", "IndexPosition =           -5\r\n", "IndexPosition =   2000000000\r\n",
          "[Index]\r\na = 999999 2000000000\r\nIndexPosition =            0\r\n"}) {
        folder.Write(L"data", bytes);
        EXPECT_EQ(file.Open_File(L"data", CDataBaseFile::IO_READ), 1);
        file.Read_Segment(L"a");
        EXPECT_EQ(file.Get_Item(L"key"), nullptr) << bytes;
        file.Close_File();
    }
}

TEST_F(SectionedFile, BuiltInCheckPasses) {
    Modals().AnswerBox();
    Modals().AnswerBox();
    test_database();
    EXPECT_EQ(Modals().Last().text, L"Read Ok");
}

TEST_F(SectionedFile, ItemIndexGivesAnEndOffsetToTheNextItem) {
    const Corvane::FileHandle stream(open_file(L"items", L"wt"));
    CCxIndexFile index;
    for (const char* item : {"ab\n", "c\n"}) {
        index.Begin_Item(stream.get());
        std::fputs(item, stream.get());
        index.End_Item(stream.get());
    }
    EXPECT_EQ(index.FindGouJian(3), 1);
    EXPECT_EQ(index.FindGouJian(4), 2);
    EXPECT_EQ(index.FindGouJian(7), 0);
    EXPECT_EQ(index.GetEndPosGouJian(2), 7);
    EXPECT_EQ(index.GetStartPosGouJian(3), 0);
}

}  // namespace
