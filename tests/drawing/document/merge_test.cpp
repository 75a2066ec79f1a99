// Merging one drawing into another.
#include <tests/drawing/document/sample.h>

using namespace Corvane;
using namespace Corvane::Testing;
using namespace testing;

namespace {

// The source dies at the inner brace, so the checks after it also prove that the target keeps
// nothing that belongs to it. The sample holds 12 entities. The second merge therefore starts at
// index 12, and index 13 is the sample's second entity, moved by 100 in x.
TEST(Merge, AddsRecordsAndBlocksOnceAndEntitiesEachTime) {
    Drawing target;
    // The counter starts at 5, so the dimension of the second merge, at index 21, has the block
    // *D7 and not the number that the first merge used up.
    target.m_nDimBlockCount = 5;
    {
        Drawing source;
        source.SetCurEntityID(9);
        FillSample(source);
        const float shift[] = {100, 0, 0};
        ASSERT_EQ(target.InsertDxf(&source), 1);
        ASSERT_EQ(target.InsertDxf(&source, shift, nullptr, nullptr), 1);
    }
    EXPECT_EQ(target.m_EntityList.GetCount(), 24);
    EXPECT_EQ(target.m_nNumLayer, 2);
    EXPECT_EQ(target.m_BlockList.GetCount(), 3);
    EXPECT_THAT(EntityAt<ACAD_LINE>(target.m_EntityList, 13), Runs(100, 30, 200, 35));
    EXPECT_STREQ(EntityAt<ACAD_DIMENSION>(target.m_EntityList, 21).m_szBlockName, L"*D7");
    EXPECT_EQ(EntityAt<ACAD_TEXT>(target.m_EntityList, 2).m_pDxf, &target);
    EXPECT_EQ(EntityAt<ACAD_WIPEOUT>(target.m_EntityList, 11).m_nID, 9);

    // Merging a drawing into itself appends to the list being read. The walk has to end at the old
    // tail: 24 entities become 48.
    ASSERT_EQ(target.InsertDxf(&target), 1);
    EXPECT_EQ(target.m_EntityList.GetCount(), 48);
}

TEST(Merge, StopsAtAFullTable) {
    Drawing source;
    FillSample(source);
    DXF target;
    target.Set_MaxNum_of_Tables(9, 1, 9, 9);
    target.New_MemDxf();
    // The answer is queued first, since the message box is modal and InsertDxf would not return
    // without one.
    Modals().AnswerBox();
    EXPECT_EQ(target.InsertDxf(&source), 0);
    EXPECT_EQ(Modals().Last().text, L"层表超界，请增大层表个数");
    // The target holds line types but not one entity, so the tables are dealt with before the
    // entities are copied.
    EXPECT_EQ(target.m_nNumLType, 2);
    EXPECT_TRUE(target.m_EntityList.IsEmpty());
}

TEST(Merge, ADimensionFollowsWhetherItsBlockIsRebuiltOrCopied) {
    constexpr int OwnsItsBlock = 32;
    for (const int type : {0, 1, OwnsItsBlock}) {
        Drawing source, target;
        AddDimensionStyles(source);
        AddDimension(source)->m_nDimType = type;
        target.m_nDimBlockCount = 3;
        ASSERT_EQ(target.InsertDxf(&source, 10, 0, 90, 2, 2), 1);
        const CPtrList& parts = PartsOf(target, &EntityAt<ACAD_DIMENSION>(target.m_EntityList, 0));
        // The source line runs from (0, 20) to (100, 20). Doubled it is (0, 40) to (200, 40),
        // turned by 90 degrees (-40, 0) to (-40, 200), and moved by 10 in x (-30, 0) to (-30,
        // 200). The three types must agree on it.
        EXPECT_THAT(EntityAt<ACAD_LINE>(parts, 2), Runs(-30, 0, -30, 200)) << type;
        EXPECT_EQ(EntityAt<ACAD_TEXT>(parts, 3).m_dHeight, 6);
    }
}

TEST(Merge, ARadiusFromThe2000FormKeepsItsLength) {
    const WorkFolder folder;
    const std::wstring path = folder.Path(L"a.dxf");
    Drawing source, target;
    AddDimensionStyles(source);
    AddDimension(source, {.type = DimensionRadius, .second{130, 100}, .centre{100, 100}});
    ASSERT_TRUE(source.Write_MemDxf_To_File2000(path.c_str()) && source.Read_FileDxf_To_Mem(path.c_str()));
    // Scales of 0 count as no scaling. The radius of 30 from (100, 100) to (130, 100) only moves
    // by 5.
    ASSERT_EQ(target.InsertDxf(&source, 5, 0, 0, 0, 0), 1);
    const CPtrList& parts = PartsOf(target, &EntityAt<ACAD_DIMENSION>(target.m_EntityList, 0));
    EXPECT_THAT(EntityAt<ACAD_LINE>(parts, 0), Runs(105, 100, 135, 100));
}

TEST(Merge, ADimensionInsideABlockKeepsItsOwnPicture) {
    Drawing source, target;
    AddDimensionStyles(source);
    AddDimensionStyles(target);
    AddDimension(target, {.through{50, 70}});
    const ACAD_DIMENSION inner = *AddDimension(source);
    // The entity leaves one list for the other, so it still has a single owner.
    source.AddBlock(L"DETAIL").m_EntityList.AddTail(source.m_EntityList.RemoveHead());
    source.FindBlock(L"*D1")->AddEntity(std::make_unique<ACAD_DIMENSION>(inner));  // It even contains itself.
    ASSERT_EQ(target.InsertDxf(&source, 10, 0, 90, 2, 2), 1);
    const CPtrList& parts = PartsOf(target, &EntityAt<ACAD_DIMENSION>(target.FindBlock(L"DETAIL")->m_EntityList, 0));
    // A block keeps its own coordinates, so the shift, turn and scale of the merge must not reach
    // this line. The target's dimension already holds number 1, the merged one takes 2, and the
    // copy inside *D1 must neither take a third nor send the merge round in circles.
    EXPECT_THAT(EntityAt<ACAD_LINE>(parts, 2), Runs(0, 20, 100, 20));
    EXPECT_EQ(target.m_nDimBlockCount, 2);
}

}  // namespace
