// DXF files: what ezdxf makes of ours, what we make of its, and what survives a round trip.
#include <tests/drawing/document/sample.h>
#include <tests/support/outside.h>

#include <sstream>

using namespace Corvane;
using namespace Corvane::Testing;
using namespace testing;

namespace {

// The script's first argument picks its job: "check" and "bare" judge a file that the library
// wrote, "western" and "make" create one for the library to read.
const wchar_t Peer[] = L"tests/drawing/document/ezdxf_peer.py";

// The 1 passed for R12 is the hatch switch; EmptyTablesAndTheHatchSwitch passes 0 and expects a
// file without hatches. Both calls give 1 on success and 0 on failure.
int Write(DXF& drawing, const std::wstring& path, DxfForm form) {
    return form == DxfForm::R12 ? drawing.Write_MemDxf_To_File(path.c_str(), 1)
                                : drawing.Write_MemDxf_To_File2000(path.c_str());
}

/// The file's groups without the handles and the references to them, which differ from one writing to the next.
std::string WithoutHandles(const std::wstring& path) {
    std::istringstream lines(ReadBytes(path));
    std::string kept;
    // A DXF group is two lines, code and value, so lines are taken in pairs. std::stoi skips the
    // blanks before a code and stops at the '\r' after it: "  5\r" gives 5, and the group is
    // dropped. The '\r' stays in what is kept, so expected text must spell line ends as "\r\n". A
    // code that is no number throws and fails the test.
    for (std::string code, value; std::getline(lines, code) && std::getline(lines, value);)
        if (const int number = std::stoi(code); number != 5 && number != 105 && number != 330 && number != 340)
            kept += code + '\n' + value + '\n';
    return kept;
}

// The '|' stands for a line end. Codes are padded to three places because the reader wants them
// so, as the first case of MissingSectionsAreReported shows. Unless empty, `groups` must end with
// '|', or its last value would run into the ENDSEC code.
std::string Section(const std::string& name, const std::string& groups) {
    return "  0|SECTION|  2|" + name + "|" + groups + "  0|ENDSEC|";
}

// The table announces 5 records whatever `count` is, so a test with 300 or 3 layers also shows
// that the reader goes by the records it meets and not by group 70.
std::string LayerTable(int count) {
    std::string table = "  0|TABLE|  2|LAYER| 70|5|";
    for (int i = 0; i < count; ++i) table += "  0|LAYER|  2|L" + std::to_string(i) + "|";
    return table + "  0|ENDTAB|";
}

// GoogleTest builds a new fixture for each test and each form, so every run starts with a new
// drawing.
class DxfFile : public TestWithParam<DxfForm> {
protected:
    WorkFolder folder;
    // Members are initialised in the order of their declaration, so `folder` has to stand before
    // `path`. The Chinese name also takes a character outside ASCII through the file calls and the
    // script's argument.
    std::wstring path = folder.Path(L"图.dxf");
    Drawing drawing;
};

INSTANTIATE_TEST_SUITE_P(Forms, DxfFile, Values(DxfForm::R12, DxfForm::R2000));

TEST_P(DxfFile, EzdxfFindsOurValues) {
    FillSample(drawing);
    ASSERT_EQ(Write(drawing, path, GetParam()), 1);
    // A second program judges the file, so a mistake that the library's writer and reader share
    // would still show here.
    EXPECT_TRUE(Succeeded(RunPython(Peer, {"check", UnixPath(path)})));
}

TEST_P(DxfFile, ABareDrawingsSolidHatchAndDimensionReachEzdxf) {
    // Four corners of a 50 by 30 rectangle, without repeating the first at the end. A bulge of 0
    // makes an edge straight.
    const Corner corners[] = {{0, 0}, {50, 0}, {50, 30}, {0, 30}};
    CArray<double, double> x, y, bulges;
    for (const Corner& corner : corners) {
        x.Add(corner.x);
        y.Add(corner.y);
        bulges.Add(0);
    }
    // The name "Solid" in mixed case is enough to set the solid flag; the second hatch, with
    // "LINES", must leave it at 0.
    const ACAD_HATCH* hatch = drawing.Write_Hatch(x, y, bulges, Fixture(L"patterns.pat").c_str(), L"Solid", 0.0, 1.0,
                                                  false, false, 0, L"0", L"1");
    ASSERT_NE(hatch, nullptr);
    EXPECT_EQ(hatch->m_nSolidFlag, 1);
    EXPECT_EQ(drawing
                  .Write_Hatch(x, y, bulges, Fixture(L"patterns.pat").c_str(), L"LINES", 0.0, 1.0, false, false, 0,
                               L"0", L"1")
                  ->m_nSolidFlag,
              0);
    // Indices count from 0, so this removes the "LINES" hatch and leaves the solid one and the
    // dimension for the script's "bare" check.
    drawing.DeleteEntity(&EntityAt<ACAD_HATCH>(drawing.m_EntityList, 1));
    ASSERT_NE(AddDimension(drawing, {.style = L"STANDARD"}), nullptr);
    ASSERT_EQ(Write(drawing, path, GetParam()), 1);
    EXPECT_TRUE(Succeeded(RunPython(Peer, {"bare", UnixPath(path)})));
}

TEST(DxfReading, TheCodePageThatAFileNamesAndEscapedCharacters) {
    const WorkFolder folder;
    const std::wstring path = folder.Path(L"a.dxf");
    ASSERT_TRUE(Succeeded(RunPython(Peer, {"western", UnixPath(path)})));
    Drawing drawing;
    ASSERT_EQ(drawing.Read_FileDxf_To_Mem(path.c_str()), 1);
    EXPECT_STREQ(EntityAt<ACAD_TEXT>(drawing.m_EntityList, 0).m_szText, L"Fläche ±5 承台");

    // Exactly four hex digits make an escape, in either case: \U+627f becomes 承, while \U+53F with
    // three digits and the bare \U+ stay as they are spelt. \U+0000 stays too, since a zero
    // character would end the string.
    const Source source(Section("HEADER", "  9|$DWGCODEPAGE|  3|ANSI_1251|") + Section("TABLES", "") +
                        Section("ENTITIES", "  0|TEXT|  1|\\U+627f\\U+53F \\U+0000 \\U+|"));
    // The same drawing is read into again. Entity 0 is then the new file's text, so a reading
    // replaces what the drawing held.
    ASSERT_EQ(drawing.Read_FileDxf_To_Mem(source), 1);
    EXPECT_STREQ(EntityAt<ACAD_TEXT>(drawing.m_EntityList, 0).m_szText, L"承\\U+53F \\U+0000 \\U+");
}

TEST_P(DxfFile, ForeignRecordsLeaveTheKnownOnesAlone) {
    ASSERT_TRUE(Succeeded(RunPython(Peer, {"make", UnixPath(path), GetParam() == DxfForm::R12 ? "R12" : "R2000"})));
    ASSERT_EQ(drawing.Read_FileDxf_To_Mem(path.c_str()), 1);
    const CPtrList& list = drawing.m_EntityList;
    // The checks below pick entities by index and cast them to a type, so they make sense only if
    // this order holds; hence ASSERT and not EXPECT.
    ASSERT_THAT(KindsIn(list), ElementsAre(1, 8, 3, 2, 2, 5, 9));
    EXPECT_THAT(EntityAt<ACAD_LINE>(list, 0), Runs(1, 2, 3, 4));
    // The layer is called BLOCKS and the block ENTITIES, like sections of the file. A reader that
    // looked for these words without regard to the group they stand in would jump to the wrong
    // place.
    EXPECT_STREQ(EntityAt<ACAD_LINE>(list, 0).m_szLayer, L"BLOCKS");
    EXPECT_STREQ(EntityAt<ACAD_INSERT>(list, 1).m_szBlockName, L"ENTITIES");
    EXPECT_EQ(EntityAt<ACAD_INSERT>(list, 1).m_ptInsert, (DxfPoint{10, 20}));
    // The box from (-2, -1) to (12, 13) is that of a circle around (5, 6) with radius 7.
    EXPECT_THAT(EntityAt<ACAD_CIRCLE>(list, 2).GetFRect(), RectNear({-2, -1, 12, 13}));
    EXPECT_STREQ(EntityAt<ACAD_TEXT>(list, 3).m_szText, L"承台");
    EXPECT_EQ(EntityAt<ACAD_TEXT>(list, 3).m_dWidthFactor, 1.25);
    EXPECT_STREQ(EntityAt<ACAD_TEXT>(list, 4).m_szText, L"  ");
    EXPECT_THAT(EntityAt<ACAD_POLYLINE>(list, 5).GetFRect(), RectNear({0, -1, 2, 0}));
    ASSERT_NE(drawing.FindBlock(L"ENTITIES"), nullptr);
    ASSERT_THAT(KindsIn(drawing.FindBlock(L"ENTITIES")->m_EntityList), ElementsAre(1, 3));
    EXPECT_THAT(EntityAt<ACAD_LINE>(drawing.FindBlock(L"ENTITIES")->m_EntityList, 0), Runs(0, 0, 3, 4));
    EXPECT_EQ(drawing.m_nDimBlockCount, 1);
}

TEST_P(DxfFile, ReadingAndWritingAgainChangesNothing) {
    FillSample(drawing);
    // Index 11 depends on the order in which FillSample adds its entities; a change there has to
    // be followed here.
    drawing.DeleteEntity(&EntityAt<ACAD_WIPEOUT>(drawing.m_EntityList, 11));
    ASSERT_EQ(Write(drawing, path, GetParam()), 1);
    // Taken before the drawing is read back, because the second writing goes to the same path and
    // replaces this file.
    const std::string first = WithoutHandles(path);
    ASSERT_EQ(drawing.Read_FileDxf_To_Mem(path.c_str()), 1);
    ASSERT_EQ(Write(drawing, path, GetParam()), 1);
    EXPECT_EQ(WithoutHandles(path), first);
}

TEST_P(DxfFile, AFailedWriteKeepsTheEarlierFile) {
    // An entity that refuses to be written in either form. The writing thus fails at an entity,
    // not when the file is opened.
    struct Unwritable : ACAD_LINE {
        int Write(FILE*) override { return 0; }
        int Write2000(FILE*) override { return 0; }
    };
    WriteBytes(path, "earlier");
    drawing.Add(std::make_unique<Unwritable>());
    EXPECT_EQ(Write(drawing, path, GetParam()), 0);
    // The answer has to be set up before the call, since the write into a missing folder raises a
    // message box. The failed write above has none prepared.
    Modals().AnswerBox();
    EXPECT_EQ(Write(drawing, folder.Path(L"missing\\a.dxf"), GetParam()), 0);
    EXPECT_EQ(ReadBytes(path), "earlier");
    // One name means that the failed writing left no partial or temporary file beside the earlier
    // one.
    EXPECT_THAT(folder.Names(), SizeIs(1));
    EXPECT_EQ(drawing.m_bMemDxf, 1);
}

TEST(DxfWriting, EmptyTablesAndTheHatchSwitch) {
    const WorkFolder folder;
    const std::wstring path = folder.Path(L"a.dxf");
    Drawing drawing;
    FillSample(drawing);
    ASSERT_EQ(drawing.Write_MemDxf_To_File(path.c_str(), 0), 1);
    EXPECT_THAT(ReadBytes(path), Not(HasSubstr("HATCH")));

    // The two writers differ on an empty layer table: R12 refuses it with a message, while the
    // 2000 form writes a table with a count of 0.
    drawing.m_nNumLayer = 0;
    Modals().AnswerBox();
    EXPECT_EQ(drawing.Write_MemDxf_To_File(path.c_str(), 1), 0);
    EXPECT_EQ(Modals().Last().text, L"Num_Layer <= 0 !");
    ASSERT_EQ(drawing.Write_MemDxf_To_File2000(path.c_str()), 1);
    // WithoutHandles is needed for more than stability here: the handle and owner groups would
    // otherwise stand between "LAYER" and the 100 that follows it.
    EXPECT_THAT(WithoutHandles(path), HasSubstr("LAYER\r\n100\r\nAcDbSymbolTable\r\n 70\r\n0\r\n  0\r\nENDTAB"));
}

TEST(DxfWriting, StreamsAFileCallByCall) {
    const WorkFolder folder;
    const std::wstring path = folder.Path(L"a.dxf");
    Drawing stream;
    Modals().AnswerBox();
    EXPECT_EQ(stream.Open(folder.Path(L"missing\\a.dxf").c_str()), 0);
    EXPECT_THAT(Modals().Last().text, testing::EndsWith(L"a.dxf时发生错误 !"));
    // A failed Open leaves the mode at -1, and the same object can then open another path.
    EXPECT_EQ(stream.m_nMode, -1);
    ASSERT_EQ(stream.Open(path.c_str()), 1);
    // The calls follow the order of the file: tables, blocks, entities. The && stops at the first
    // call that fails, so a later one never writes into a section that was not begun.
    EXPECT_TRUE(stream.Write_Tables() && stream.Begin_AllBlocks() &&
                stream.Begin_OneBlock(L"B", 1, 2, 3, L"0", L"", L""));
    // While streaming, the line returned is the object's own m_Line, which serves for one line
    // after another. Its address says nothing about an earlier line.
    EXPECT_EQ(AddLine(stream, {0, 0}, {1, 1}), &stream.m_Line);
    EXPECT_TRUE(stream.End_OneBlock() && stream.End_AllBlocks() && stream.Begin_Entity());
    AddLine(stream, {5, 6}, {7, 8});
    stream.Write_Wipeout(0.0f, 0.0f, 1.0f, 1.0f, L"0", L"7");
    EXPECT_TRUE(stream.End_Entity() && stream.Close());
    EXPECT_EQ(AddLine(stream, {0, 0}, {1, 1}), nullptr);
    // The two lines went to the file without entering the list, but the wipeout is kept in memory
    // even while streaming.
    EXPECT_THAT(KindsIn(stream.m_EntityList), ElementsAre(ENTITY_WIPEOUT));
    // The end of the file is pinned byte for byte: ENDSEC and EOF stand there twice, and the
    // reading below accepts it.
    EXPECT_THAT(ReadBytes(path), EndsWith("ENDSEC\r\n  0\r\nEOF\r\n  0\r\nENDSEC\r\n  0\r\nEOF\r\n"));
    EXPECT_THAT(ReadBytes(path), HasSubstr("HEADER\r\n  9\r\n$DWGCODEPAGE\r\n  3\r\nANSI_936\r\n"));

    Drawing drawing;
    ASSERT_EQ(drawing.Read_FileDxf_To_Mem(path.c_str()), 1);
    ASSERT_NE(drawing.FindBlock(L"B"), nullptr);
    EXPECT_EQ(drawing.FindBlock(L"B")->m_ptBase, (DxfPoint{1, 2, 3}));
    // Entity 0 is the line from (5, 6) to (7, 8), so the line drawn between Begin_OneBlock and
    // End_OneBlock did not end up among the entities.
    EXPECT_THAT(EntityAt<ACAD_LINE>(drawing.m_EntityList, 0), Runs(5, 6, 7, 8));
}

TEST(DxfReading, TablesGrowAndKeepTheirFirstRecord) {
    Drawing drawing;
    // Each call reads into the same drawing, so the counts below also show what one reading leaves
    // behind for the next.
    const auto readLayers = [&](int count) {
        return drawing.Read_FileDxf_To_Mem(Source(Section("TABLES", LayerTable(count)) + Section("ENTITIES", "")));
    };
    EXPECT_EQ(readLayers(300), 1);
    EXPECT_STREQ(drawing.m_pLayer[299].m_szName, L"L299");
    EXPECT_EQ(readLayers(3), 1);
    // The file has no line type or style table, yet one record of each remains: the first record
    // outlives a reading. Dimension styles have none to keep.
    EXPECT_THAT((std::vector{drawing.m_nNumLType, drawing.m_nNumLayer, drawing.m_nNumStyle, drawing.m_nNumDimStyle}),
                ElementsAre(1, 3, 1, 0));
    // The room made for 300 layers is not given back when a file with 3 follows.
    EXPECT_EQ(drawing.m_nMaxLayer, 300);
    // No layers, or 1001 of them, bring a message, but the reading goes on and returns 1. The
    // drawing is left with its single layer "0".
    for (const int refused : {0, 1001}) {
        Modals().AnswerBox();
        EXPECT_EQ(readLayers(refused), 1);
        EXPECT_EQ(Modals().Last().text, L"Num_Layer Error !");
        EXPECT_EQ(drawing.m_nNumLayer, 1);
        EXPECT_NE(drawing.FindLayer(L"0"), nullptr);
    }
}

TEST(DxfReading, TheEntitiesOfALargeFileAreDeletedLikeAnyOther) {
    std::string lines;
    for (int i = 0; i < 3000; ++i) lines += "  0|LINE| 10|" + std::to_string(i) + "|";
    Drawing drawing;
    ASSERT_EQ(drawing.Read_FileDxf_To_Mem(Source(Section("TABLES", "") + Section("ENTITIES", lines))), 1);
    // Every seventh line is enough to show that start x matches the line's place in the file.
    for (int i = 0; i < 3000; i += 7) ASSERT_EQ(EntityAt<ACAD_LINE>(drawing.m_EntityList, i).m_ptStart.x, i);

    // Once out of the list the last line belongs to `taken`, so Clear does not delete it. It must
    // stay readable although the 2999 others are gone.
    std::unique_ptr<ACAD_LINE> taken(static_cast<ACAD_LINE*>(drawing.m_EntityList.RemoveTail()));
    drawing.Clear();
    EXPECT_EQ(taken->m_ptStart.x, 2999);
    // The address is noted before reset() clears the pointer. It is passed to VirtualQuery as a
    // number and never dereferenced.
    const void* const place = taken.get();
    taken.reset();
    MEMORY_BASIC_INFORMATION memory{};
    VirtualQuery(place, &memory, sizeof memory);
    // MEM_FREE means that the page is neither committed nor reserved: the memory behind the
    // entities goes back to the system once the last of them is deleted.
    EXPECT_EQ(memory.State, DWORD{MEM_FREE});
}

TEST(DxfReading, MissingSectionsAreReported) {
    // The first file has both sections but its codes lack the leading blanks, the second never
    // ends its tables, the third has no entities. The first two give the same complaint, about the
    // table section.
    const std::pair<std::string, std::wstring> cases[] = {
        {"0|SECTION|2|TABLES|0|ENDSEC|0|SECTION|2|ENTITIES|0|ENDSEC|", L"读入表段时错误"},
        {"  0|SECTION|  2|TABLES|", L"读入表段时错误"},
        {Section("TABLES", ""), L"找不到实体段的开始标志 !"},
    };
    for (const auto& [text, complaint] : cases) {
        Modals().AnswerBox();
        EXPECT_EQ(Drawing().Read_FileDxf_To_Mem(Source(text)), 0);
        EXPECT_EQ(Modals().Last().text, complaint);
    }
    // An empty file and a missing one also return 0, here without an answer prepared for a message
    // box.
    EXPECT_EQ(DXF().Read_FileDxf_To_Mem(Source("")), 0);
    EXPECT_EQ(Drawing().Read_FileDxf_To_Mem(L"missing.dxf"), 0);
}

TEST(DxfReading, TextsWithoutWidthTakeTheirStylesAndAllKnowTheirDrawing) {
    // Three ways to a width: "a" has none and takes 0.6 from its style NARROW, "b" keeps its own
    // 1.25 although the style has one, and "c" names a style that the file lacks and gets 1.
    const std::string texts = "  0|TEXT|  1|a|  7|NARROW|  0|TEXT|  1|b|  7|NARROW| 41|1.25|  0|TEXT|  1|c|  7|OTHER|";
    const Source source(Section("TABLES", "  0|TABLE|  2|STYLE| 70|1|  0|STYLE|  2|NARROW| 41|0.6|  0|ENDTAB|") +
                        Section("BLOCKS", "  0|BLOCK|  2|B|" + texts + "  0|ENDBLK|") + Section("ENTITIES", texts));
    Drawing drawing;
    ASSERT_EQ(drawing.Read_FileDxf_To_Mem(source), 1);
    ASSERT_EQ(drawing.m_BlockList.GetCount(), 1);
    // The same texts stand in a block and among the entities, so both ways of reading must settle
    // the width and set m_pDxf.
    for (const CPtrList* list :
         {&drawing.m_EntityList, &static_cast<ACAD_BLOCK*>(drawing.m_BlockList.GetHead())->m_EntityList}) {
        ASSERT_EQ(list->GetCount(), 3);
        EXPECT_EQ(EntityAt<ACAD_TEXT>(*list, 0).m_dWidthFactor, 0.6);
        EXPECT_EQ(EntityAt<ACAD_TEXT>(*list, 1).m_dWidthFactor, 1.25);
        EXPECT_EQ(EntityAt<ACAD_TEXT>(*list, 2).m_dWidthFactor, 1) << "DXF's width, without a style to take one from";
        for (void* item : *list) EXPECT_EQ(static_cast<ACAD_ENTITY*>(item)->m_pDxf, &drawing);
    }
}

TEST(DxfReading, WithoutStylesATextHasDxfsWidthFactor) {
    for (const std::string& tables : {std::string(), LayerTable(1)}) {
        Drawing drawing;
        ASSERT_EQ(drawing.Read_FileDxf_To_Mem(
                      Source(Section("TABLES", tables) + Section("ENTITIES", "  0|TEXT|  1|a|  7|STANDARD|"))),
                  1);
        // The drawing does know the style that the text names, though no table in the file defines
        // it. The width must still be 1, the default of group 41.
        ASSERT_NE(drawing.StyleToRead(L"STANDARD"), nullptr) << "the style that a new drawing has";
        EXPECT_EQ(EntityAt<ACAD_TEXT>(drawing.m_EntityList, 0).m_dWidthFactor, 1);
    }
}

TEST(DxfReading, ATextTooLongToKeepIsToldOfOncePerReading) {
    // The limit is 499 UTF-16 units. 520 and 1000 are cut, 499 just fits. The last text has 498
    // letters and a surrogate pair, 500 units in all; a cut at 499 would split the pair, so 498
    // are kept.
    const std::string texts = "  0|TEXT|  1|" + std::string(520, 'a') + "|  0|TEXT|  1|" + std::string(1000, 'b') +
                              "|  0|TEXT|  1|" + std::string(499, 'c') + "|  0|TEXT|  1|" + std::string(498, 'd') +
                              "\\U+D83D\\U+DE00|";
    const WorkFolder folder;
    std::string file = Section("TABLES", "") + Section("BLOCKS", "  0|BLOCK|  2|B|" + texts + "  0|ENDBLK|") +
                       Section("ENTITIES", texts);
    std::ranges::replace(file, '|', '\n');
    const std::wstring path = folder.Write(L"长.dxf", file);
    Drawing drawing;
    for (int reading = 1; reading <= 2; ++reading) {
        ASSERT_EQ(drawing.Read_FileDxf_To_Mem(path.c_str()), 1);
        ASSERT_EQ(drawing.m_EntityList.GetCount(), 4);
        EXPECT_EQ(std::wcslen(EntityAt<ACAD_TEXT>(drawing.m_EntityList, 0).m_szText), 499u);
        EXPECT_EQ(std::wcslen(EntityAt<ACAD_TEXT>(drawing.m_EntityList, 2).m_szText), 499u);
        EXPECT_EQ(std::wstring(EntityAt<ACAD_TEXT>(drawing.m_EntityList, 3).m_szText), std::wstring(498, L'd'))
            << "a character is not cut in half";
        const std::wstring told = PromptText();
        const std::wstring line = L"图形" + path + L"中有长于499个字符的文字，只读入了前499个!\r\n";
        // Three texts are too long in the block and three among the entities, yet a reading adds
        // one line. The prompt keeps its earlier text, so after the second reading the line stands
        // there twice.
        EXPECT_EQ(told, std::wstring(line).append(reading == 2 ? line : L"")) << reading;
    }
}

TEST(DxfReading, PaperSpaceIsKeptApartFromTheModelAndWrittenBack) {
    // The line spans (0, 0) to (10, 5) and the circle 2 to 4 both ways. With the arc of radius 2
    // around the origin the model's box is (-2, -2) to (10, 5).
    const std::string model = "  0|LINE| 10|0| 20|0| 11|10| 21|5|  0|CIRCLE| 10|3| 20|3| 40|1|";
    // Group 67 with 1 puts an entity on the sheet. Its coordinates reach from -100 to 700, so one
    // sheet entity taken into the model would show in the measured box.
    const std::string paper =
        "  0|LINE| 67|1| 10|-100| 20|-100| 11|400| 21|300|  0|TEXT| 67|1|  1|sheet|"
        "  0|POLYLINE| 67|1| 66|1|  0|VERTEX| 10|500| 20|0|  0|VERTEX| 10|0| 20|700|  0|SEQEND|";
    // A 2000 file keeps a further sheet in a block.
    const std::string sheet = "  0|BLOCK|  2|*Paper_Space0| 70|0|  0|LINE| 67|1| 10|1| 11|2|  0|ENDBLK|";
    const std::string file =
        Section("TABLES", "") + Section("BLOCKS", sheet) + Section("ENTITIES", model + paper + "  0|ARC| 67|0| 40|2|");
    const WorkFolder folder;
    for (const DxfForm form : {DxfForm::R12, DxfForm::R2000}) {
        Drawing drawing;
        ASSERT_EQ(drawing.Read_FileDxf_To_Mem(Source(file)), 1);
        EXPECT_THAT(KindsIn(drawing.m_EntityList), ElementsAre(ENTITY_LINE, ENTITY_CIRCLE, ENTITY_ARC));
        EXPECT_THAT(drawing.GetFRect(), RectNear(CFRect(-2, -2, 10, 5))) << "measured without the sheet";
        const std::wstring path = folder.Path(form == DxfForm::R12 ? L"r12.dxf" : L"2000.dxf");
        ASSERT_EQ(Write(drawing, path, form), 1);

        Drawing saved;
        ASSERT_EQ(saved.Read_FileDxf_To_Mem(path.c_str()), 1);
        EXPECT_THAT(KindsIn(saved.m_EntityList), ElementsAre(ENTITY_LINE, ENTITY_CIRCLE, ENTITY_ARC));
        // Written a second time from what was read back, so the sheet has to survive two writings
        // and two readings.
        ASSERT_EQ(Write(saved, path, form), 1);
        std::string written = ReadBytes(path);
        std::erase(written, '\r');
        std::size_t paperRecords = 0;
        // After the '\r' are gone, a group 67 with the value 1 is exactly this text. The polyline
        // counts once, as its vertices must not carry the group.
        for (std::size_t at = written.find(" 67\n1\n"); at != std::string::npos; at = written.find(" 67\n1\n", at + 1))
            ++paperRecords;
        EXPECT_EQ(paperRecords, 4u) << "the sheet's line, text and polyline, and the further sheet's line";
        EXPECT_THAT(written, HasSubstr("400.0"));
        const auto sheets = std::ranges::count_if(saved.m_BlockList, [](void* item) {
            const auto& block = *static_cast<ACAD_BLOCK*>(item);
            return std::wstring_view(block.m_szName) == L"*Paper_Space0" && block.m_EntityList.GetCount() == 1;
        });
        EXPECT_EQ(sheets, 1);
    }
}

TEST(DxfReading, StepByStep) {
    const Source source("A stray line|" + Section("HEADER", "  9|$LTSCALE| 40|0.3|") +
                        Section("TABLES", LayerTable(2)) + Section("BLOCKS", "  0|BLOCK|  2|B|  0|ENDBLK|  5|1F|") +
                        Section("ENTITIES", "  0|INSERT|  2|B|  0|ELLIPSE| 10|9|  0|LINE| 10|4|"));
    Drawing drawing;
    drawing.m_pFile = source;
    // With a file but without the reading mode, the steps refuse: Read_Head gives 0 and
    // Read_One_Entity 13.
    EXPECT_EQ(drawing.Read_Head(), 0);
    EXPECT_EQ(drawing.Read_One_Entity(), 13);
    drawing.m_nMode = DXF::ModeReading;
    EXPECT_TRUE(drawing.Read_Head() && drawing.Read_Tables() && drawing.Find_Start_Blocks() &&
                drawing.Read_One_Block());
    // The value passes through single precision, so a comparison with the double 0.3 would fail.
    EXPECT_EQ(drawing.m_dLTScale, 0.3f);
    EXPECT_STREQ(drawing.m_Block.m_szName, L"B");
    // The group after ENDBLK is passed over, and 0 says that no block is left.
    EXPECT_EQ(drawing.Read_One_Block(), 0);
    EXPECT_EQ(drawing.Find_Start_Entities(), 1);
    // 8 is the insert and 1 the line; 14 reports the end of the section. The ellipse is skipped
    // without a result of its own, so the line starts at x 4, not 9.
    for (const int kind : {8, 1, 14}) EXPECT_EQ(drawing.Read_One_Entity(), kind);
    EXPECT_EQ(drawing.m_Line.m_ptStart.x, 4);
    // `drawing` is destroyed before `source`, so it lets go of the borrowed file first.
    drawing.m_pFile = nullptr;
}

}  // namespace
