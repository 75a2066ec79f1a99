// Strings, collections, run-time classes and archives.
#include <corvane/framework/core/core.h>
#include <gmock/gmock.h>
#include <tests/support/files.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

using testing::ElementsAre;

// Checks the value types and containers at their edges: indexes past the end, changes made during
// a walk, copies of a container into itself and conversions beyond a type's range. Misuse is
// expected to raise a typed exception and not to be ignored. The archive test runs the same steps
// over a disk file and a memory file through their common base.
TEST(String, CutsAndSearchesWithinItsLength) {
    CString text = L" \ta,b,,c\r\n";
    EXPECT_STREQ(text.Trim(), L"a,b,,c");
    // The four parts are b,,c, nothing, c and nothing, because counts and starts beyond the text
    // are cut to it.
    EXPECT_STREQ(text.Mid(2, 99) + text.Left(-1) + text.Right(1) + text.Mid(99), L"b,,cc");
    EXPECT_EQ(text.Find(L',', 99), -1);
    // Inserted commas are not searched again, so three matches add three characters.
    EXPECT_EQ(text.Replace(L",", L",,"), 3);
    EXPECT_STREQ(text, L"a,,b,,,,c");
    EXPECT_THROW(text.GetAt(10), CInvalidArgException);

    std::wcscpy(text.GetBuffer(50), L"buffer");
    // The length is taken from the terminator that wcscpy wrote, 6, and not from the 50 requested.
    text.ReleaseBuffer();
    EXPECT_EQ(text.GetLength(), 6);
}

TEST(String, StandardAlgorithmsOrderByText) {
    CString texts[] = {L"b", L"c", L"a"};
    std::ranges::sort(texts);
    EXPECT_STREQ(texts[0] + texts[1] + texts[2], L"abc");
    std::ranges::sort(texts, std::greater());
    EXPECT_STREQ(texts[0] + texts[1] + texts[2], L"cba");
}

TEST(Array, ChecksEveryIndex) {
    CArray<int, int> array{1, 2};
    // Inserting at 3 in an array of two fills the gap with 0, giving 1, 2, 0, 1, 1 before the
    // removal.
    array.InsertAt(3, array[0], 2);
    array.RemoveAt(1);
    EXPECT_THAT(std::vector(array.begin(), array.end()), ElementsAre(1, 0, 1, 1));
    EXPECT_THROW(array[4], CInvalidArgException);
    EXPECT_THROW(array[-1], CInvalidArgException);
    // Index 3 exists, but two elements from there would run past the end at 4.
    EXPECT_THROW(array.RemoveAt(3, 2), CInvalidArgException);
    EXPECT_THROW(array.SetSize(INT_MAX), CMemoryException);
}

TEST(Array, CountsOnlyAccessesThatCouldWrite) {
    using Array = CArray<int>;
    void (*const writes[])(Array&) = {[](Array& a) { a[0] = 2; }, [](Array& a) { a.GetData(); },
                                      [](Array& a) { a = Array{1}; }, [](Array& a) { Array taken = std::move(a); }};
    for (const auto write : writes) {
        Array array{1};
        const auto before = array.GetWriteCount();
        // The const view selects the read-only operator, which must leave the count alone.
        EXPECT_EQ(std::as_const(array)[0], 1);
        EXPECT_EQ(array.GetWriteCount(), before);
        write(array);
        EXPECT_GT(array.GetWriteCount(), before);
    }
}

TEST(List, PositionsOutliveChangesAroundThem) {
    CList<int> list;
    const POSITION two = list.AddTail(2);
    list.InsertBefore(two, 1);
    list.InsertAfter(two, 3);
    // Appending the list to itself copies the three elements present at the start, giving 1, 2, 3,
    // 1, 2, 3.
    list.AddTail(&list);
    EXPECT_EQ(list.RemoveHead(), 1);
    // The search starts after the given position, so it finds the second 2 and leaves the first in
    // place.
    list.RemoveAt(list.Find(2, two));
    EXPECT_THAT(std::vector(list.begin(), list.end()), ElementsAre(2, 3, 1, 3));
    EXPECT_EQ(list.GetHeadPosition(), two);
    list.RemoveAll();
    EXPECT_THROW(list.GetTail(), CInvalidArgException);
}

TEST(Map, EntriesCanBeRemovedDuringAWalk) {
    CMap<int, int, int, int> map;
    for (int i = 1; i <= 100; ++i) map[i] = i;
    int sum = 0, key = 0, value = 0;
    for (POSITION position = map.GetStartPosition(); position; sum += value) {
        // The position moves on before the entry is removed, so the walk does not depend on the
        // removed entry.
        map.GetNextAssoc(position, key, value);
        map.RemoveKey(key);
    }
    EXPECT_EQ(sum, 5050);
}

class Pile : public CObject {
    DECLARE_DYNCREATE(Pile)
};
IMPLEMENT_DYNCREATE(Pile, CObject)

TEST(RuntimeClass, CreatesObjectsThatKnowTheirBases) {
    const std::unique_ptr<CObject> pile(RUNTIME_CLASS(Pile)->CreateObject());
    EXPECT_STREQ(pile->GetRuntimeClass()->m_lpszClassName, "Pile");
    EXPECT_TRUE(pile->IsKindOf(RUNTIME_CLASS(CObject)));
    EXPECT_FALSE(CMemFile().IsKindOf(RUNTIME_CLASS(Pile)));
}

TEST(Archive, ReadsBackFromDiskAndMemoryAndThrowsAtTheEnd) {
    const Corvane::Testing::WorkFolder folder;
    CFile disk(folder.Path(L"a.bin").c_str(), CFile::modeCreate | CFile::modeReadWrite);
    CMemFile memory;
    for (CFile* file : {&disk, static_cast<CFile*>(&memory)}) {
        // The temporary archive ends with this statement, which puts its eight bytes in the file
        // before the seek.
        CArchive(file, CArchive::store) << 7 << 1.5f;
        file->SeekToBegin();
        CArchive archive(file, CArchive::load);
        int count = 0;
        double tooWide = 3;
        archive >> count;
        EXPECT_EQ(count, 7);
        EXPECT_EQ(archive.GetRemaining(), 4u);
        // A double needs eight bytes and four remain. The target must keep its 3.
        EXPECT_THROW(archive >> tooWide, CArchiveException);
        EXPECT_EQ(tooWide, 3);
        EXPECT_THROW(file->Seek(-1, CFile::begin), CFileException);
    }
    EXPECT_THROW(CFile::Remove(folder.Path(L"missing").c_str()), CFileException);
}

TEST(Numbers, ConversionsAreDefinedAtTheLimits) {
    EXPECT_EQ(Corvane::SaturatedInt(-1e300), INT_MIN);
    EXPECT_EQ(Corvane::SaturatedInt(NAN), 0);
    // Adding the two edges first would overflow an int.
    EXPECT_EQ(CRect(INT_MAX - 2, 0, INT_MAX, 2).CenterPoint(), CPoint(INT_MAX - 1, 1));
    // The coordinates are packed as 16-bit words and need their sign extended, or -3 would come
    // back as 65533.
    EXPECT_EQ(CPoint(MAKELPARAM(-3, -4)), CPoint(-3, -4));
}

}  // namespace
