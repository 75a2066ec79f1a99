// A document's tables, its entity calls and its text widths.
#include <corvane/drawing/entities/render/complex_linetype.h>
#include <corvane/drawing/entities/render/shx.h>
#include <tests/drawing/document/sample.h>

using namespace Corvane;
using namespace Corvane::Testing;
using namespace testing;

namespace {

// Covers the tables of a drawing, the calls that write entities by looking names up in them, and
// the measuring of text. Table sizes are fixed before New_MemDxf creates the tables, and the Add_
// calls then return a pointer to a record, or null when refused. Refusals also show in the message
// boxes seen by Modals and in the prompt text, so several tests check both. Loaded shape fonts and
// the linetype file name are global and outlast any one drawing.
TEST(Document, CapacitiesAreSetBeforeOpening) {
    DXF drawing;
    Modals().AllowBoxes();
    // A size of 0 is complained about, yet the call still succeeds.
    EXPECT_EQ(drawing.Set_MaxNum_of_Tables(0, 2, 10, 10), 1);
    EXPECT_EQ(Modals().Last().text, L"Num_LType < 1 !");
    drawing.New_MemDxf();
    // The linetype table is already full with the one it starts with. The layer table of 2 holds
    // layer 0 and has room for A, but not for B.
    EXPECT_EQ(drawing.Add_LType(L"FULL", L"", 0, 0, nullptr, 1), nullptr);
    EXPECT_NE(drawing.Add_Layer(L"A", 1, L"CONTINUOUS"), nullptr);
    EXPECT_EQ(drawing.Add_Layer(L"B", 1, L"CONTINUOUS"), nullptr);
    // Once the tables exist their sizes can no longer be set, and the call returns 0.
    EXPECT_EQ(drawing.Set_MaxNum_of_Tables(9, 9, 9, 9), 0);
    EXPECT_EQ(Modals().Last().text, L"Please Change Max_Tables Before Open DXF File !");
    drawing.Clear();
    // After Clear there are no tables to add to until the drawing is opened again.
    EXPECT_EQ(drawing.Add_STyle(L"A", L"txt", L"", 0, 1), nullptr);
    EXPECT_EQ(drawing.m_nNumLayer, 0);
}

TEST(Document, TableCallsKeepNamesUnique) {
    Drawing drawing;
    const float dashes[31] = {0.5, -0.5};
    // A layer may only name a linetype that is already in the table.
    EXPECT_EQ(drawing.Add_Layer(L"A", 1, L"DASHED"), nullptr);
    // A pattern of 31 dashes is refused.
    EXPECT_EQ(drawing.Add_LType(L"DASHED", L"", 31, 1, dashes, 2), nullptr);
    EXPECT_EQ(drawing.Add_LType(L"DASHED", L"", 2, 1, dashes, 2), drawing.m_pLType + 1);
    // Adding a linetype that exists returns the record as it is, with its 2 dashes, and ignores
    // the new values. A layer or text style whose name is taken gives null instead.
    EXPECT_EQ(drawing.Add_LType(L"DASHED", L"", 30, 9, dashes, 9)->m_nDashCount, 2);
    EXPECT_EQ(drawing.Add_Layer(L"A", 1, L"DASHED")->m_nFlags, 0);
    EXPECT_EQ(drawing.Add_Layer(L"A", 2, L"DASHED"), nullptr);
    EXPECT_EQ(drawing.Add_STyle(L"STANDARD", L"txt", L"", 0, 1), nullptr);
    // The record is changed in place and renamed, so the pointer is still the first style while
    // the old name is no longer found.
    EXPECT_EQ(drawing.Modifi_TrueType_STyle(L"STANDARD", L"HEI", L"黑体", 5, 0.7), drawing.m_pStyle);
    EXPECT_EQ(drawing.FindStyle(L"STANDARD"), nullptr);
    AddDimensionStyles(drawing);
    EXPECT_EQ(drawing.FindDimStyle(L"ARROWS")->DIMTAD, 2);
    EXPECT_EQ(drawing.FindDimStyle(L"TICKS")->DIMTAD, 1);

    // A host may rename a record behind the document's back.
    CopyText(drawing.FindLayer(L"A")->m_szName, L"B");
    // Lookups have to go by the names now in the records; an index built when they were added
    // would still find A.
    EXPECT_EQ(drawing.FindLayer(L"A"), nullptr);
    EXPECT_EQ(drawing.FindLayer(L"B"), drawing.m_pLayer + 1);
}

TEST(Document, LinetypesComeFromAFile) {
    const WorkFolder folder;
    // The file mixes in what the reader has to pass over: comment lines, one of which contains the
    // name sought, a second comma in a description, and a pattern line that does not begin with A.
    const std::wstring path =
        folder.Write(L"a.lin", ";;*DASHED,no\n*DASHED,Dashed __ __\n;; note\nA,.5, -.25\n*BARE,kept,dropped\nB,1\n");
    Drawing drawing;
    const ACAD_LTYPE* dashed = drawing.Add_LType(path.c_str(), L"DASHED");
    ASSERT_NE(dashed, nullptr);
    EXPECT_STREQ(dashed->m_szDescription, L"Dashed __ __");
    EXPECT_THAT(dashed->Dashes(), ElementsAre(0.5, -0.25));
    // The pattern length adds dashes and gaps by size: 0.5 + 0.25.
    EXPECT_EQ(dashed->m_dPatternLength, 0.75);
    const ACAD_LTYPE* bare = drawing.Add_LType(path.c_str(), L"BARE");
    ASSERT_NE(bare, nullptr);
    EXPECT_STREQ(bare->m_szDescription, L"kept");
    // The line "B,1" is not taken as a pattern, so the linetype is added without dashes.
    EXPECT_EQ(bare->m_nDashCount, 0);

    // Names in the file are compared with regard to case.
    EXPECT_EQ(drawing.Add_LType(path.c_str(), L"dashed"), nullptr);
    EXPECT_THAT(PromptText(), HasSubstr(L"中找不到 dashed!"));
    Modals().AnswerBox();
    EXPECT_EQ(drawing.Add_LType(L"missing.lin", L"OTHER"), nullptr);
    // A file that cannot be read does not replace the remembered file name.
    EXPECT_STREQ(G_strLTypeFile, path.c_str());
}

TEST(Document, EntityCallsCheckTheirNames) {
    // The rows put one name right at a time, which shows the order of the checks: layer, linetype,
    // style. A null name counts as unknown.
    const struct {
        const wchar_t *style, *layer, *linetype, *complaint;
    } cases[] = {{L"X", L"X", L"X", L"Layer Name Error !"},
                 {L"X", L"0", L"X", L"LType Name Error !"},
                 {L"X", L"0", L"CONTINUOUS", L"Style Name Error !"},
                 {nullptr, nullptr, nullptr, L"Layer Name Error !"}};
    Drawing drawing;
    for (const auto& [style, layer, linetype, complaint] : cases) {
        Modals().AnswerBox();
        EXPECT_EQ(drawing.Write_Text(0, 0, 0, 1, 0, L"a", style, layer, L"1", linetype), nullptr);
        EXPECT_EQ(Modals().Last().text, complaint);
    }
    EXPECT_TRUE(drawing.m_EntityList.IsEmpty());
}

TEST(Document, EntityCallsTakeValuesFromTheTables) {
    Drawing drawing;
    drawing.Add_LType(L"WIDE", L"", 0, 0, nullptr, 4);
    drawing.Add_Layer(L"A", 1, L"WIDE");
    drawing.Add_STyle(L"FIXED", L"txt", L"", 5, 0.6);
    // BYLAYER leads through layer A to the linetype WIDE, whose scale of 4 multiplies the 2 given
    // here. The colour stays by layer as 256.
    const ACAD_LINE* line = drawing.Write_Line(0, 0, 0, 1, 1, 0, 2, L"A", L"BYLAYER", L"BYLAYER");
    EXPECT_EQ(line->m_dLTScale, 8);
    EXPECT_EQ(line->m_nColor, 256);
    EXPECT_EQ(drawing.Write_Pline(0., 0, 0, 1, 1, 0, 0, 0, 2, L"0", L"3", L"WIDE")->m_dLTScale, 8);
    // A circle keeps the scale it is given, without the factor of the linetype. A colour that is
    // not a number becomes 0.
    const ACAD_CIRCLE* circle = drawing.Write_Circle(0, 0, 0, 1, 2, L"A", L"red", L"WIDE");
    EXPECT_EQ(circle->m_dLTScale, 2);
    EXPECT_EQ(circle->m_nColor, 0);
    // With a height of 0 the text takes the style's fixed height of 5, along with its width
    // factor, and its 600 characters are cut to 499.
    const ACAD_TEXT* text =
        drawing.Write_Text(0, 0, 0, 0, 0, std::wstring(600, L'a').c_str(), L"FIXED", L"0", L"1", L"BYLAYER");
    EXPECT_EQ(text->m_dHeight, 5);
    EXPECT_EQ(text->m_dWidthFactor, 0.6);
    EXPECT_EQ(std::wcslen(text->m_szText), 499u);
}

TEST(Document, DeletesByIdAndDropsTheQuadTree) {
    Drawing drawing;
    for (const int id : {5, 6, 5, 5}) {
        drawing.SetCurEntityID(id);
        drawing.Write_Pline(0., 0, 0, id, 1, 0, 0, 0, 1, L"0", L"1", L"BYLAYER");
    }
    drawing.CreateQuadTree();
    // No entity has the id 7, so nothing is removed and the quad tree stays.
    drawing.DeleteEntity(7);
    EXPECT_NE(drawing.m_pQuadTree, nullptr);
    // All three entities with the id 5 go at once. The tree is dropped with them, or it would
    // still refer to deleted entities.
    drawing.DeleteEntity(5);
    EXPECT_EQ(drawing.m_pQuadTree, nullptr);
    EXPECT_EQ(drawing.m_EntityList.GetCount(), 1);
    drawing.CreateQuadTree();
    drawing.ClearAllEntity();
    EXPECT_EQ(drawing.m_pQuadTree, nullptr);
    EXPECT_NE(AddLine(drawing, {0, 0}, {1, 1}), nullptr);
}

TEST(Document, MeasuresTextWithAndWithoutShapeFonts) {
    Drawing drawing;
    drawing.Add_TrueType_STyle(L"HEI", L"黑体", 0, 1);
    const float estimate = drawing.GetTextWidth(L"AB", 10, 1, L"STANDARD");
    const float heiEstimate = drawing.GetTextWidth(L"AB", 10, 1, L"HEI");
    EXPECT_GT(estimate, 10);
    // A negative factor counts as 1 and a null style as STANDARD.
    EXPECT_EQ(drawing.GetTextWidth(L"AB", 10, -1, nullptr), estimate);
    EXPECT_EQ(drawing.GetTextWidth(L"AB", 10, 1, L"MISSING"), estimate);
    EXPECT_THAT(PromptText(), HasSubstr(L"找不到字型MISSING!"));

    EXPECT_EQ(LoadShx(Fixture().c_str()), 1);
    // A text of plain letters is measured with the one font. A single Chinese character moves the
    // whole text to the other.
    EXPECT_EQ(drawing.GetTextWidth(L"AB", 10, 1, L"STANDARD"), G_ShapeFont.GetTxtWidth(L"AB", 10, 1));
    EXPECT_EQ(drawing.GetTextWidth(L"A中", 10, 1, L"STANDARD"), G_ShapeFont.GetHzWidth(L"A中", 10, 1));
    // A TrueType style keeps its estimate whether shape fonts are loaded or not.
    EXPECT_EQ(drawing.GetTextWidth(L"AB", 10, 1, L"HEI"), heiEstimate);
    // The flags are global, and tests that expect no shape fonts would otherwise depend on the
    // order they run in.
    G_ShapeFont.m_bTxtLoaded = G_ShapeFont.m_bHzLoaded = 0;
}

TEST(Document, LookupsPreferTheExactNameAndElseIgnoreCase) {
    Drawing drawing;
    const ACAD_LAYER* mixed = drawing.Add_Layer(L"Axis", 1, L"CONTINUOUS");
    const ACAD_LAYER* upper = drawing.Add_Layer(L"AXIS", 2, L"CONTINUOUS");
    ASSERT_TRUE(mixed && upper) << "names in other cases are still told apart when added";
    const ACAD_BLOCK& mixedBlock = drawing.AddBlock(L"Tick");
    const ACAD_BLOCK& upperBlock = drawing.AddBlock(L"TICK");
    // An exact match wins even over a record added earlier. The name "axis" matches neither
    // exactly and so gets the first that differs just in case.
    const struct {
        const wchar_t *layerName, *blockName;
        const void *layer, *block;
    } cases[] = {{L"AXIS", L"TICK", upper, &upperBlock},
                 {L"Axis", L"Tick", mixed, &mixedBlock},
                 {L"axis", L"tick", mixed, &mixedBlock},
                 {L"axes", L"ticks", nullptr, nullptr}};
    for (const auto& [layerName, blockName, layer, block] : cases) {
        EXPECT_EQ(drawing.FindLayer(layerName), layer) << layerName;
        EXPECT_EQ(drawing.FindBlock(blockName), block) << blockName;
    }
    EXPECT_EQ(drawing.FindLType(L"continuous"), drawing.m_pLType);
    EXPECT_EQ(drawing.FindStyle(L"Standard"), drawing.m_pStyle);
    EXPECT_EQ(drawing.FindDimStyle(L"Standard"), drawing.m_pDimStyle);
}

// A host may write a capacity itself after the tables were made. The records it adds then go into memory the table
// has, moving those in use only where none of them was given out.
TEST(Document, ACapacityRaisedByTheHostAddsOnlyWhereThereIsMemory) {
    for (const bool given : {false, true}) {
        SCOPED_TRACE(given ? "a record given" : "none given");
        DXF drawing;
        drawing.Set_MaxNum_of_Tables(4, 4, 4, 4);
        drawing.New_MemDxf();
        // Looking up a layer hands out a pointer into the table, and from then on the table must
        // not be moved.
        ACAD_LAYER* const first = given ? drawing.FindLayer(L"0") : nullptr;
        // Raises the limit without giving the table any more memory.
        drawing.m_nMaxLayer = 64;
        int added = 0;
        for (int i = 0; i < 63; ++i) {
            const std::wstring name = L"L" + std::to_wstring(i);
            if (ACAD_LAYER* layer = drawing.Add_Layer(name.c_str(), 1, L"CONTINUOUS")) {
                EXPECT_EQ(layer->m_pDxf, &drawing);
                ++added;
            }
        }
        // Layer 0 takes one of the four places made at first. With a pointer given out 3 are left,
        // and without one the table can move and take all 63.
        EXPECT_EQ(added, given ? 3 : 63);
        EXPECT_EQ(drawing.m_nNumLayer, added + 1);
        if (given) {
            // The pointer handed out earlier must still be the record of layer 0.
            EXPECT_EQ(drawing.FindLayer(L"0"), first);
        }
        // Records that were moved have to point back to their drawing just like the new ones.
        for (int i = 0; i < drawing.m_nNumLayer; ++i) EXPECT_EQ(drawing.m_pLayer[i].m_pDxf, &drawing);
        // A null block makes HeapValidate check the whole process heap, which can reveal a write
        // beyond the end of the table.
        EXPECT_TRUE(HeapValidate(GetProcessHeap(), 0, nullptr));
    }
}

}  // namespace
