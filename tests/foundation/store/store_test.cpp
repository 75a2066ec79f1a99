// The key-value store and its files.
#include <corvane/foundation/files/file_handle.h>
#include <corvane/foundation/files/shared_memory_file.h>
#include <corvane/foundation/store/var_store.h>
#include <corvane/foundation/text/encoding.h>
#include <corvane/framework/core/file.h>
#include <gmock/gmock.h>
#include <process.h>
#include <tests/support/files.h>
#include <tests/support/prompt.h>

namespace Corvane::Testing {
namespace {

using testing::ElementsAre;

// Gives the entries in sorted order as "key = value  // hint", so a test can compare the whole
// content at once.
std::vector<std::wstring> Listing(const CVarStore& store) {
    CStringArray lines;
    store.GetSortedStringArray(lines, 0);
    return {lines.begin(), lines.end()};
}

// The current segment is put before each name, so the keys are 桩.长度 and 桩.A. The second value is
// trimmed to 5%s, and its percent sign would do damage if a stored value were ever used as a
// format again.
CVarStore PileData() {
    CVarStore store;
    store.SetCurSeg(L"桩");
    store.SetVar(L"长度", L"单位：米", L"%.1f米", 12.5);
    store.SetVar(L"A", L"", L" %d%%s\n", 5);
    return store;
}

TEST(VarStore, TheThreeSettersDifferOnAnExistingKey) {
    CVarStore store;
    for (const wchar_t* name : {L"a", L"b", L"c"}) store.SetVar(name, L"old", L"1");
    // A blank value removes an existing key with SetVar, while SetVar_EnNull keeps the key with an
    // empty value and SetDefVar leaves an existing entry as it was.
    store.SetVar(L"a", L"", L" ");
    store.SetVar_EnNull(L"b", L"new", L"");
    store.SetDefVar(L"c", L"new", L"2");
    // A line feed within the value is refused, and c keeps its old value. The prompt gets this
    // message first and then the one for reading the missing a.
    EXPECT_EQ(store.SetVar(L"c", L"", L"x\ny"), 0);
    EXPECT_THAT(Listing(store), ElementsAre(L"b =   // new", L"c = 1  // old"));
    EXPECT_TRUE(store[L"a"].IsEmpty());
    EXPECT_EQ(PromptText(), L"CVarStore中的Val不能有回车符 !\r\nVarStore中找不到变量: a\r\n");
}

TEST(VarStore, CopiesAndMergesKeysAsStored) {
    const CVarStore source = PileData();
    CVarStore copy = source, removal;
    // The short name is enough, so the copy has taken over the current segment as well.
    EXPECT_STREQ(copy[L"A"], L"5%s");
    EXPECT_STREQ(copy.GetTiShi(L"长度"), L"单位：米");
    // This store has no segment, so the key is given in full. Merging its empty value removes the
    // entry from the copy, and the source still has both.
    removal.SetVar(L"桩.长度", L"", L"");
    EXPECT_THAT(Listing(copy += removal), ElementsAre(L"桩.A = 5%s  // "));
    EXPECT_EQ(source.GetCount(), 2);
}

TEST(VarStore, SavesGbkThatAFreshProcessLoads) {
    const WorkFolder folder;
    wchar_t text[MAX_PATH];
    CopyText(text, folder.Path(L"store.txt").c_str());
    // The handle is a temporary and closes at the end of the statement, so the file is complete
    // before Python and the second process open it.
    ASSERT_EQ(PileData().SaveData(OpenFile(text, L"wt").get()), 1);
    const std::string expected = ToUtf8(L"2\r\n桩.A \" 5%s \" \r\n桩.长度 \" 12.5米 \" 单位：米\r\n");
    // Python encodes the expected text with its own GBK codec, so a mistake in the library's
    // conversion cannot hide on both sides of the comparison.
    const std::string compare =
        "import sys; a, b = (open(p, 'rb').read() for p in sys.argv[1:]); assert a == b.decode().encode('gbk')";
    EXPECT_TRUE(Succeeded(
        RunOutside({"python3", "-c", compare, UnixPath(text), UnixPath(folder.Write(L"expected", expected))})));

    CQvMemFile area;
    // The area has to stay open until the other process has ended, because that process finds it
    // by name. The path goes out in it and the value comes back in the same place.
    ASSERT_EQ(area.Create(L"corvane-store-peer", sizeof text), 1);
    area.fwrite(text, sizeof text, 1);
    EXPECT_EQ(_wspawnl(_P_WAIT, BuildPath(L"bin\\store_peer.exe").c_str(), L"store_peer", nullptr), 0);
    area.fseek(0, SEEK_SET);
    area.fread(text, sizeof text, 1);
    area.Close();
    EXPECT_STREQ(text, L"12.5米");
}

TEST(VarStore, TheBinaryFormReadsBackAndShowsEveryTruncation) {
    CMemFile file;
    CVarStore loaded;
    EXPECT_EQ(PileData().SaveData(&file), 1);
    // Cuts the file at each possible length, and the complete one comes last. The listing below
    // therefore also shows that a good load is not disturbed by what the failed ones left in the
    // same store.
    for (UINT length = 0; length <= file.GetLength(); ++length) {
        CMemFile head(file.GetBytes().data(), length);
        EXPECT_EQ(loaded.LoadData(&head), length == file.GetLength());
    }
    EXPECT_EQ(Listing(loaded), Listing(PileData()));
}

TEST(VarStore, LoadingTextStopsAtABadRecord) {
    const WorkFolder folder;
    // The first number in the file promises how many records follow. Comment lines may stand
    // before and between them, and the last line needs no line feed. With too few records the load
    // fails but keeps those already read; after junk nothing more is taken.
    const struct {
        const char* bytes;
        int result, entries;
    } cases[] = {
        {"##\n2\na\"1\"x\n//\nb\"2\"x", 1, 2}, {"2\na\"1\"x\n", 0, 1}, {"2\njunk\nb\"2\"x\n", 0, 0}, {"", 0, 0}};
    for (const auto& [bytes, result, entries] : cases) {
        CVarStore store;
        EXPECT_EQ(store.LoadData(OpenFile(folder.Write(L"a", bytes).c_str(), L"rt").get()), result) << bytes;
        EXPECT_EQ(store.GetCount(), entries) << bytes;
    }
}

TEST(VarStore, SavingTellsOfAnEntryThatWouldNotReadBack) {
    const WorkFolder folder;
    // A quote would end the key early, ## would make the line a comment, and 한 has no GBK code.
    for (const wchar_t* key : {L"3\"", L"##a", L"한"}) {
        CVarStore store;
        store.SetVar(key, L"", L"1");
        EXPECT_EQ(store.SaveData(OpenFile(folder.Path(L"a").c_str(), L"wt").get()), 0);
    }
    // The loop has left the file there, so it opens for reading and the writes themselves fail.
    EXPECT_EQ(PileData().SaveData(OpenFile(folder.Path(L"a").c_str(), L"rt").get()), 0);
}

}  // namespace
}  // namespace Corvane::Testing
