// The DXF records of the entities: their exact groups, and reading foreign and damaged ones.
#include <corvane/drawing/entities/entity_kinds.h>
#include <corvane/drawing/entities/groups/groups.h>
#include <corvane/drawing/entities/tables/style.h>
#include <corvane/drawing/entities/text_helpers.h>
#include <tests/drawing/entities/entity_testing.h>

namespace Corvane::Testing {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

// A bar stands for a line end, so group codes and values alternate here as they do line by line in
// a DXF file. Codes are padded to three places, as the writers give them.
const std::string Attributes = "  8|AXIS|  6|DASHED| 62|3|";
const std::string Words = "1001|DOZODE|1000|QVEX|1002|{|1071|5|1071|0|1071|9|1002|}|";
const std::string Point10 = " 10|1.| 20|2.| 30|3.|";
const std::string Point11 = " 11|4.| 21|5.| 31|6.|";
const std::string Point12 = " 12|7.| 22|8.| 32|9.|";
const std::string Point13 = " 13|10.| 23|11.| 33|12.|";
const std::string Point14 = " 14|13.| 24|14.| 34|15.|";
const std::string Point15 = " 15|16.| 25|17.| 35|18.|";
const std::string Point16 = " 16|19.| 26|20.| 36|21.|";
// Dimension overrides kept as extended data: a 1070 group names a dimension variable by its group
// code and the group after it holds the value, for instance 2.5 for 144. Number forms count too,
// since 2. and 4 are spelled differently in the same list.
const std::string Overrides =
    "1001|VEDEZORE|1000|DSTYLE|1002|{|1070| 40|1040|2.|1070|144|1040|2.5|1070|280|1040|4|1070|287|1040|5|"
    "1070| 77|1040|2|1000|BR|1002|}|";

// The handle 2AF has to agree with the 0x2AF that the round trip test gives an entity before it
// writes the 2000 form.
std::string Start2000(const std::string& name) {
    return "  0|" + name + "|  5|2AF|100|AcDbEntity|";
}

// Both strings serve as input and as expected output, so a record has to have the exact order,
// padding and number form that the writers produce.
struct Sample {
    ACAD_Entity_Type type;
    std::string r12;
    std::string r2000;
};

// The two forms differ by more than the subclass markers. TEXT moves its second point behind the
// content and puts 73 into a second AcDbText part. DIMENSION of type 32 is a rotated one and drops
// points 15 and 16 and group 40. POLYLINE becomes an LWPOLYLINE with the vertex count in group 90
// and the vertices inline, without VERTEX and SEQEND records.
std::vector<Sample> Samples() {
    const std::string line = Point10 + Point11 + " 48|0.5|" + Words;
    const std::string circle = Point10 + " 40|7.25|";
    // The arc crosses the zero direction, from 350 to 10 degrees, so a reader or writer that sorts
    // the two angles would fail here.
    const std::string angles = " 50|350.| 51|10.| 48|2.|" + Words;
    // The bytes D6 D0 are the character 中 in the Chinese code page, and %%131 is a symbol held as
    // one character in memory, so the content checks both conversions on the way in and out.
    const std::string content = "  1|\xD6\xD0 %%131 %%129 %%c|  7|HZ| 50|30.|";
    const std::string corners = Point10 + Point11 + Point12 + Point13 + Words;
    const std::string insert = "  2|PILE|" + Point10 + " 41|-2.| 42|3.| 50|45.|" + Words;
    const std::string dimension = "  2|*D7|  3|QV|" + Point10 + Point11 + Point12 + " 70|32|  1|1200|";
    // Start width, end width and bulge of a vertex. A bulge of -1 is a half circle run clockwise,
    // so its sign has to survive.
    const std::string bands = " 40|0.5| 41|0.25| 42|-1.|";
    const std::string vertex = "  0|VERTEX|" + Attributes + " 10|1.| 20|2.| 30|0.| 70|0|" + bands;
    return {
        {ENTITY_POINT, "  0|POINT|  8|AXIS|" + Point10 + Words,
         Start2000("POINT") + "  8|AXIS|100|AcDbPoint|" + Point10 + Words},
        {ENTITY_LINE, "  0|LINE|" + Attributes + line, Start2000("LINE") + Attributes + "100|AcDbLine|" + line},
        {ENTITY_CIRCLE, "  0|CIRCLE|" + Attributes + circle + " 48|2.|",
         Start2000("CIRCLE") + Attributes + "100|AcDbCircle|" + circle + " 48|2.|"},
        {ENTITY_ARC, "  0|ARC|  8|0| 62|256|" + circle + angles,
         Start2000("ARC") + "  8|0| 62|256|100|AcDbCircle|" + circle + "100|AcDbArc|" + angles},
        {ENTITY_TEXT, "  0|TEXT|" + Attributes + Point10 + " 40|3.5|" + Point11 + " 41|0.8| 72|1| 73|3|" + content,
         Start2000("TEXT") + Attributes + "100|AcDbText|" + Point10 + " 40|3.5| 41|0.8|" + content + " 72|1|" +
             Point11 + "100|AcDbText| 73|3|"},
        {ENTITY_SOLID, "  0|SOLID|" + Attributes + corners,
         Start2000("SOLID") + Attributes + "100|AcDbTrace|" + corners},
        {ENTITY_3DFACE, "  0|3DFACE|  8|0|" + corners, Start2000("3DFACE") + "  8|0|100|AcDbFace|" + corners},
        {ENTITY_INSERT, "  0|INSERT|  8|AXIS|" + insert,
         Start2000("INSERT") + "  8|AXIS|100|AcDbBlockReference|" + insert},
        {ENTITY_POLYLINE,
         "  0|POLYLINE|" + Attributes + " 48|2.| 66|  1| 10|0.| 20|0.| 30|0.| 40|0.| 41|0.| 70|1|" + Words + vertex +
             vertex + "  0|SEQEND|",
         Start2000("LWPOLYLINE") + Attributes + " 48|2.| 66|  1|100|AcDbPolyline| 90|2| 70|1| 10|1.| 20|2.|" + bands +
             " 10|1.| 20|2.|" + bands + Words},
        {ENTITY_DIMENSION,
         "  0|DIMENSION|" + Attributes + dimension + Point13 + Point14 + Point15 + Point16 + " 40|8.| 50|90.|" +
             Overrides + Words,
         Start2000("DIMENSION") + Attributes + "100|AcDbDimension|" + dimension + "100|AcDbAlignedDimension|" +
             Point13 + Point14 + " 50|90.|100|AcDbRotatedDimension|" + Overrides + Words},
    };
}

// Takes a sample through reading, copying and writing in the R12 form, then through the 2000 form.
// Adding an entity kind to the samples is enough to cover it here.
TEST(Records, EveryKindReadsAndWritesBothForms) {
    // No record may take the groups of the foreign one after it for its own.
    const std::string foreign = "  0|MTEXT|  8|OTHER|  2|OTHER| 10|99|";
    for (const auto& [type, r12, r2000] : Samples()) {
        const auto entity = NewEntity(type);
        const Source first(r12 + foreign);
        ASSERT_EQ(entity->Read(first), 1) << r12;
        // The next record's opening "  0|MTEXT|" must still be unread, although a reader has to
        // look at the zero group to know that its own record is over.
        EXPECT_EQ(first.Rest(), foreign);
        // Writing a copy instead of the entity itself shows that copying loses no field that
        // reaches the record.
        EXPECT_EQ(Record(*CopyEntity(*entity), DxfForm::R12), r12);
        entity->m_nHandle = 0x2AF;
        EXPECT_EQ(Record(*entity, DxfForm::R2000), r2000);

        // The same entity is read a second time without being emptied. A polyline must therefore
        // replace its vertices: if it added to them, group 90 would say 4 instead of 2.
        ASSERT_EQ(entity->Read(Source(r2000)), 1) << r2000;
        entity->m_nHandle = 0x2AF;
        EXPECT_EQ(Record(*entity, DxfForm::R2000), r2000);
    }
}

// A refused record costs its two opening lines: the name has been read, and the groups after it
// are left for the caller. The failing write is provoked by handing the writers the stream that
// was meant for reading.
TEST(Records, AnotherKindIsRefusedAndAFailedWriteIsReported) {
    for (const Sample& sample : Samples()) {
        const auto entity = NewEntity(sample.type);
        const Source source("  0|SPLINE|  8|A|");
        EXPECT_EQ(entity->Read(source), 0);
        EXPECT_EQ(source.Rest(), "  8|A|");
        EXPECT_EQ(entity->Write(source), 0);
        EXPECT_EQ(entity->Write2000(source), 0);
    }
}

TEST(Records, ACutRecordKeepsWhatWasRead) {
    for (const Sample& sample : Samples()) {
        // The search starts at 4 to get past the bar after the zero code. For "  0|LINE|" it gives
        // 8, so the first cut leaves the name complete but without its line end.
        const std::size_t opening = sample.r12.find('|', 4);
        // Steps of 23 let the cuts fall in the middle of codes, of values and of vertices as well
        // as between groups. Wherever the record breaks off, Read has to return 1 as long as the
        // name was there.
        for (std::size_t length = opening; length < sample.r12.size(); length += 23)
            EXPECT_EQ(NewEntity(sample.type)->Read(Source(sample.r12.substr(0, length))), 1);
    }
}

TEST(Records, RealsHaveTenDecimalsAndDefaultsAreWidenedFloats) {
    const WorkFolder folder;
    // The file handle is a temporary, so it is closed at the end of this statement and the text is
    // complete on disk before the next line reads it.
    ACAD_TEXT().Write(FileHandle(_wfopen(folder.Path(L"text").c_str(), L"wt")).get());
    // The default height is 0.2f, which becomes 0.20000000298 as a double and 0.2000000030 with
    // ten decimals. The file is read raw here, so line ends and trailing zeros are visible, unlike
    // in the shortened records of the other tests.
    EXPECT_THAT(folder.Read(L"text"), HasSubstr(" 40\r\n0.2000000030\r\n 11\r\n0.0000000000\r\n"));
}

// One record collects the odd values. A layer of 5000 characters is cut to 99, "junk" and the
// overflowing 1e999 give 0 rather than an error or infinity, 7.9 becomes colour 7 and " +2"
// becomes 2.
TEST(Records, ValuesAreReadLeniently) {
    ACAD_LINE line;
    ASSERT_EQ(line.Read(Source("  0|LINE|  8|" + std::string(5000, 'x') +
                               "| 10|1.5e3| 20|junk| 30|1e999|11|7| 62|7.9|1000|ACAD|1071|4| 21| +2|")),
              1);
    EXPECT_EQ(line.m_szLayer, std::wstring(99, L'x'));
    EXPECT_EQ(line.m_ptStart, (DxfPoint{1500, 0, 0}));
    EXPECT_EQ(line.m_ptEnd, (DxfPoint{0, 2, 0})) << "a code that is not right-justified is passed over";
    EXPECT_EQ(line.m_nColor, 7);
    // The 1071 word follows the name ACAD and not QVEX, so it belongs to another program and must
    // not end up in the component words.
    EXPECT_EQ(line.GetGJIndex(), 0);
}

// Without the closing brace, the reader of extended data has to stop at the next zero group by
// itself. Otherwise the 1071 of the ARC would be taken as one more word of the LINE.
TEST(Records, UnclosedExtendedDataEndsWithTheRecord) {
    const std::pair<ACAD_Entity_Type, std::string> cases[] = {
        {ENTITY_LINE, "  0|LINE|1000|QVEX|1002|{|1071|5|"},
        {ENTITY_DIMENSION, "  0|DIMENSION|1000|DSTYLE|1002|{|1070|144|"},
    };
    for (const auto& [type, record] : cases) {
        const Source source(record + "  0|ARC|1071|6|");
        EXPECT_EQ(NewEntity(type)->Read(source), 1);
        EXPECT_EQ(source.Rest(), "  0|ARC|1071|6|");
    }
}

TEST(Records, ComponentWordsPackTheirFields) {
    ACAD_POINT point;
    // The largest values fill 6, 7 and 10 bits. These 23 bits lie above nine unused ones, which
    // gives 0xFFFFFE00, or -512 as a signed word. The sign bit is in use, so getters must mask
    // after shifting to return 63 and not -1.
    point.SetXData2(63, 127, 1023);
    // The last field has six bits: 4 + 64 is cut to 4 and must not reach the field that starts at
    // bit 6.
    point.SetXData3(1, 2, 3, 4 + 64);
    // The first word decides whether the extended data is written. It is still 0 here, so the
    // other two words stay out of the record although they are set.
    EXPECT_THAT(Record(point, DxfForm::R12), Not(HasSubstr("DOZODE")));

    point.SetXData1(-7);
    EXPECT_THAT(point.m_nXData, ElementsAre(-7, -512, (1 << 25) + (2 << 21) + (3 << 6) + 4));
    ACAD_POINT read;
    read.Read(Source(Record(point, DxfForm::R12)));
    EXPECT_THAT((std::array{read.GetGJIndex(), read.GetGJType(), read.GetXTType(), read.GetXTIndex(), read.GetTSType1(),
                            read.GetTSType2(), read.GetTSIndex(), read.GetTYIndex()}),
                ElementsAre(-7, 63, 127, 1023, 1, 2, 3, 4));
}

// A host program may derive from an entity and add groups of its own. The hooks get the bare
// stream, so the library has to keep its buffered output and its reading position in step with
// them.
TEST(Records, AHostsOverridesAreCalledInTheirPlace) {
    struct NotedLine : ACAD_LINE {
        int WriteExtData(FILE* stream) override { return std::fputs("1000\nNOTE\nraw\n", stream) >= 0; }
        int ReadExtData(wchar_t* code, wchar_t* value, FILE* stream) override {
            // Code and value arrive with their line ends. The hook then takes one further line
            // from the stream itself, which works only if the reader has not read ahead of the
            // current group.
            if (std::wstring(code) + value == L"1000\nNOTE\n") note = std::fgetws(value, 290, stream);
            return 1;
        }
        std::wstring note;
    } line;

    const std::string written = Written([&](FILE* stream) {
        // Groups go through the writer while the hook prints straight to the stream. What the
        // writer still holds must be flushed before the hook is called, or NOTE would come out
        // ahead of BEFORE.
        GroupWriter writer(stream);
        writer.Start("BEFORE");
        line.WriteTo(writer, DxfForm::R12);
        writer.Start("AFTER");
        return writer.Flush();
    });
    EXPECT_THAT(written, testing::StartsWith("  0|BEFORE|  0|LINE|"));
    EXPECT_THAT(written, EndsWith(" 48|1.|1000|NOTE|raw|  0|AFTER|"));

    line.Read(Source("  0|LINE|1000|NOTE|raw| 10|4|"));
    EXPECT_EQ(line.note, L"raw\n");
    // Group 10 comes after the line taken by the hook, so it shows that reading goes on in step
    // afterwards.
    EXPECT_EQ(line.m_ptStart.x, 4);
}

TEST(Records, TextKeepsItsSymbolsAndCannotInjectGroups) {
    ACAD_TEXT text;
    // Codes %%130 and %%143 become the characters with those numbers, 0x82 and 0x8F. %%144 is past
    // the range and %%13 has too few digits, so both stay as plain text.
    text.Read(Source("  0|TEXT|  1|\xD6\xD0%%130%%143%%144%%13|"));
    EXPECT_STREQ(text.m_szText, L"中\x82\x8F%%144%%13");
    EXPECT_EQ(text.m_bWidthFactorRead, 0);

    // The symbol 0x87 is written as %%135, five characters for one, so 499 of them make a value of
    // 2495 characters that has to be read back whole.
    const std::wstring longest(499, L'\x87');
    CopyText(text.m_szText, longest.c_str());
    text.Read(Source(Record(text, DxfForm::R12)));
    EXPECT_EQ(text.m_szText, longest);

    // Written as it is, this text would break its own group and start a new one with code 0 and
    // the value EOF. Line ends are written as \U+000A instead, and reading turns them back.
    CopyText(text.m_szText, L"a\n  0\nEOF");
    // A width factor of 0 is left out of the record: group 1 follows group 40 directly, with no 41
    // between them.
    text.m_dWidthFactor = 0;
    text.m_nVertJustify = 1;
    const std::string record = Record(text, DxfForm::R2000);
    EXPECT_THAT(record, EndsWith(" 40|0.200000003|  1|a\\U+000A  0\\U+000AEOF|  7|STANDARD| 50|0.| 11|0.| 21|0.| 31|0.|"
                                 "100|AcDbText|"));
    // The escaping must work on a copy, because writing may not change the entity.
    EXPECT_STREQ(text.m_szText, L"a\n  0\nEOF");
    text.Read(Source(record));
    EXPECT_STREQ(text.m_szText, L"a\n  0\nEOF");
}

TEST(Records, PolylineHeaderGivesDefaultsAndEndsAtAnyRecord) {
    ACAD_POLYLINE polyline;
    // Codes in a polyline's header are compared without their padding, so "48" and "62 " count,
    // whereas a LINE passes over an unpadded 11. There is no SEQEND: the LINE record ends the
    // polyline and is left unread.
    const Source source("  0|POLYLINE|48|2|62 |5| 10|9| 10|1| 20|9| 20|2| 10|3| 10|9| 40|0.35|  0|VERTEX|  0|LINE|");
    ASSERT_EQ(polyline.Read(source), 1);
    EXPECT_EQ(source.Rest(), "  0|LINE|");
    EXPECT_EQ(polyline.m_dLTScale, 2);
    EXPECT_EQ(polyline.m_nColor, 5);
    // A repeated coordinate replaces the earlier one, 9 by 1 and 9 by 2. The 10 that comes after a
    // 20 opens the second point, which then keeps its 3 against the last 9. Its y and z are not in
    // the record and stay at the default of 1.
    EXPECT_EQ(polyline.m_ptAuxiliary1, (DxfPoint{1, 2, 0}));
    EXPECT_EQ(polyline.m_ptAuxiliary2, (DxfPoint{3, 1, 1}));
    ASSERT_EQ(polyline.m_VertexList.GetCount(), 1);
    // The vertex has no group 40, so it takes the header's width. That value has passed through a
    // float, and comparing with 0.35 itself would fail.
    EXPECT_EQ(polyline.JoinedVertices()[0]->m_dStartWidth, double{0.35f});
}

// A header height other than 0 overrides the vertices, 7 in place of 3, unless flag 8 in group 70
// marks a 3D polyline, whose vertices keep their own. When writing, the header gets a height only
// if it is a 2D polyline and its vertices agree on it.
TEST(Records, A2DPolylinesHeightIsInItsHeaderAndItsVertices) {
    const std::string vertices = "  0|VERTEX| 10|1| 20|2| 30|3|  0|VERTEX| 10|4| 20|5| 30|3|  0|SEQEND|";
    // Ours give it in the vertices, other programs in the header; a 3D polyline has none.
    const struct {
        std::string header;
        double height;
        std::string written;
    } cases[] = {
        {"", 3, "3"}, {" 10|0| 20|0| 30|0|", 3, "3"}, {" 10|0| 20|0| 30|7|", 7, "7"}, {" 30|7| 70|8|", 3, "0"}};
    for (const auto& [header, height, written] : cases) {
        ACAD_POLYLINE polyline;
        ASSERT_EQ(polyline.Read(Source("  0|POLYLINE| 66|1|" + header + vertices)), 1);
        for (const ACAD_VERTEX* vertex : polyline.JoinedVertices()) EXPECT_EQ(vertex->m_ptPosition.z, height) << header;
        EXPECT_THAT(Record(polyline, DxfForm::R12), HasSubstr(" 66|  1| 10|0.| 20|0.| 30|" + written + ".|")) << header;
        static_cast<ACAD_VERTEX*>(polyline.m_VertexList.GetHead())->m_ptPosition.z = 1;
        EXPECT_THAT(Record(polyline, DxfForm::R12), HasSubstr(" 66|  1| 10|0.| 20|0.| 30|0.|"))
            << "vertices of several heights keep theirs";
    }
}

TEST(Records, AVertexHasA2000FormOfItsOwn) {
    // The vertex is written on its own, because a polyline in the 2000 form puts its vertices
    // inline and never shows this record.
    const ACAD_VERTEX vertex{.m_ptPosition = {1, 2, 3}, .m_dBulge = 0.5, .m_nHandle = 0x2A};
    EXPECT_EQ(Written([&](FILE* stream) { return vertex.Write2000(stream); }),
              "  0|VERTEX|  5|2A|100|AcDbEntity|  8|0|100|AcDbVertex|100|AcDb2dVertex |"
              " 10|1.| 20|2.| 30|3.| 70|0| 40|0.| 41|0.| 42|0.5|");
}

TEST(Records, LightweightPolylineTakesElevationAndConstantWidth) {
    ACAD_POLYLINE polyline;
    // The count in group 90 must not size anything, since the two vertices come from the two 10
    // groups. A 20 ahead of the first 10 belongs to no vertex. Elevation 38 becomes the z of the
    // vertices and 43 their width, until a 41 of a vertex's own replaces it, as in the second one.
    polyline.Read(Source("  0|LWPOLYLINE| 90|2000000000| 20|8| 43|3| 38|7| 10|1| 20|2| 10|4| 20|5| 41|1|"));
    const auto vertices = polyline.JoinedVertices();
    ASSERT_EQ(vertices.size(), 2u);
    EXPECT_EQ(vertices[0]->m_ptPosition, (DxfPoint{1, 2, 7}));
    EXPECT_EQ(vertices[0]->m_dEndWidth, 3);
    EXPECT_EQ(vertices[1]->m_dEndWidth, 1);
}

// The low part of the type chooses the subclass, and the flags 32 and 128 are left out of that
// choice: 3 + 128 is still a diametric dimension. Having the overrides follow directly in the
// expected text proves that no other point slips in.
TEST(Records, DimensionWritesThePointsOfItsType) {
    const std::pair<int, std::string> cases[] = {
        {1, "100|AcDbAlignedDimension|" + Point13 + Point14},
        {2, "100|AcDb2LineAngularDimension|" + Point13 + Point14 + Point15 + Point16},
        {3 + 128, "100|AcDbDiametricDimension|" + Point15 + " 40|100.|"},
        {4, "100|AcDbRadialDimension|" + Point15 + " 40|100.|"},
        {5 + 32, "100|AcDb3PointAngularDimension|" + Point13 + Point14 + Point15 + Point16},
        {6, ""},
    };
    ACAD_DIMENSION dimension;
    dimension.Read(Source("  0|DIMENSION|  1|T| 40|100|" + Point13 + Point14 + Point15 + Point16));
    for (const auto& [type, groups] : cases) {
        dimension.m_nDimType = type;
        EXPECT_THAT(Record(dimension, DxfForm::R2000), HasSubstr("  1|T|" + groups + "1001|VEDEZORE|"));
    }
}

// The boundary is given in drawing units but written relative to the image, from -0.5 to 0.5 with
// y pointing down. For U = 4 and V = 2, the corner (1, 2) becomes 1/4 - 0.5 = -0.25 and 0.5 - 2/2
// = -0.5. The first corner is repeated to close the outline, hence 4 in group 91 for three
// corners.
TEST(Records, WipeoutWritesItsBoundaryInPixels) {
    ACAD_WIPEOUT wipeout;
    EXPECT_THAT(Record(wipeout, DxfForm::R2000), EndsWith(" 71|2| 91|0|"));

    wipeout.m_nHandle = 0x10;
    wipeout.m_vecU = {4, 0, 0};
    wipeout.m_vecV = {0, 2, 0};
    for (const auto& [x, y] : {std::pair{0, 0}, {4, 0}, {1, 2}}) {
        wipeout.m_arrClipX.Add(x);
        wipeout.m_arrClipY.Add(y);
    }
    // R12 has no such entity, so nothing is written and the handle is not used up either.
    EXPECT_EQ(Record(wipeout, DxfForm::R12), "");
    EXPECT_EQ(Record(wipeout, DxfForm::R2000),
              "  0|WIPEOUT|  5|10|  330|11|100|AcDbEntity|  8|0|100|AcDbWipeout|90|0| 10|0.| 20|0.| 30|0.|"
              " 11|4.| 21|0.| 31|0.| 12|0.| 22|2.| 32|0.| 13|1.| 23|1.|340|0| 70|7| 280|0| 281|50| 282|50| 283|0|360|0|"
              " 71|2| 91|4| 14|-0.5| 24|0.5| 14|0.5| 24|0.5| 14|-0.25| 24|-0.5| 14|-0.5| 24|0.5|");
    // The record took two handles, 10 for itself and 11 in group 330, and the entity's handle has
    // moved on to the next free one.
    EXPECT_EQ(wipeout.m_nHandle, 0x12);
}

TEST(Records, BlockReadsKnownEntitiesAndNumbersThem) {
    const std::string definition = "  2|PILE| 70|1|" + Point10;
    // The ATTDEF is not supported and has to be skipped together with its groups, or its 2 and 10
    // would overwrite the block's name and base point.
    const Source source("  0|BLOCK|  8|B|" + definition +
                        "  0|ATTDEF|  2|TAG| 10|9|  0|POINT|  0|LWPOLYLINE| 10|1|  0|ENDBLK|  5|AB|");
    ACAD_BLOCK block;
    ASSERT_EQ(block.Read(source), 1);
    EXPECT_EQ(source.Rest(), "  5|AB|");
    ASSERT_EQ(block.m_EntityList.GetCount(), 2);
    // A list element is a bare pointer that the block frees, so whoever takes one out has to
    // delete it.
    delete static_cast<ACAD_ENTITY*>(block.m_EntityList.RemoveTail());

    const std::string origin = " 10|0.| 20|0.| 30|0.|";
    EXPECT_EQ(Record(block, DxfForm::R12),
              "  0|BLOCK|  8|B|" + definition + "  1||  0|POINT|  8|0|" + origin + "  0|ENDBLK|");
    // Handles are dealt out from the block's own: 200 for the block, 201 for the point, 202 for
    // ENDBLK. The next free one, 203, comes back through the second argument.
    block.m_nHandle = 0x200;
    long next = 0;
    EXPECT_EQ(Written([&](FILE* stream) { return block.Write2000(stream, next); }),
              "  0|BLOCK|  5|200|100|AcDbEntity|  8|B|100|AcDbBlockBegin|" + definition +
                  "  3|PILE|  1||  0|POINT|  5|201|100|AcDbEntity|  8|0|100|AcDbPoint|" + origin +
                  "  0|ENDBLK|  5|202|100|AcDbEntity|  8|B|100|AcDbBlockEnd|");
    EXPECT_EQ(next, 0x203);

    // A single read passes over unknown kinds until it finds one it knows. The result is the kind,
    // with the data left in the prototype of that kind, and ENDBLK gives ENTITY_END.
    const Source entities("  0|SPLINE|  0|CIRCLE| 40|5|  0|ENDBLK|");
    EXPECT_EQ(block.Read_One_Entity(entities), ENTITY_CIRCLE);
    EXPECT_EQ(block.GetPrototypes().m_Circle.m_dRadius, 5);
    EXPECT_EQ(block.Read_One_Entity(entities), ENTITY_END);
}

TEST(Texts, KeywordsSplittingAndChineseCharacters) {
    EXPECT_EQ(IsDXFKeyword(L"VIEWPORT\n"), 1);
    // A keyword counts in capitals and with its line end, so "LINE" without one is refused.
    for (const wchar_t* line : {L"LINE", L"line\n", L"EOF\n", L"LWPOLYLINE\n"}) EXPECT_EQ(IsDXFKeyword(line), 0);
    EXPECT_EQ(CompareTrimmed(L" 48\n", L"48"), 0);
    // The result is 0 or 1 and carries no order: 48 against 62 gives 1 and not a negative number.
    EXPECT_EQ(CompareTrimmed(L" 48\n", L" 62\n"), 1);
    EXPECT_EQ(HasHzChar(L"a中"), 1) << "its low byte is below 161";
    EXPECT_EQ(HasHzChar(L"a\x8F"), 0);

    CStringArray pieces;
    // The last argument asks for trimming. Empty pieces between separators are kept, so that
    // positions do not shift, and every call replaces what the array held before.
    EXPECT_EQ(SplitString(L" a , b,, c ", L',', pieces, 1), 1);
    EXPECT_THAT(std::vector<CString>(pieces.begin(), pieces.end()), ElementsAre(L"a", L"b", L"", L"c"));
    SplitString(L"a, b", L',', pieces, 0);
    EXPECT_STREQ(pieces[1], L" b");
    EXPECT_EQ(SplitString(L" \t", L',', pieces, 1), 0);
    EXPECT_TRUE(pieces.IsEmpty());
}

// The face comes back in its canonical spelling whatever the case of the font file. A trailing
// space or a partial name is no match and falls back to 宋体, and the result is 1 even then.
TEST(TextStyles, TheFourChineseFacesAreNamedInAnyCaseAndNothingElseIs) {
    const struct {
        const wchar_t* font;
        const wchar_t* face;
    } cases[] = {{L"楷体_gb2312", L"楷体_GB2312"},
                 {L"仿宋_GB2312", L"仿宋_GB2312"},
                 {L"黑体", L"黑体"},
                 {L"黑体 ", L"宋体"},
                 {L"黑", L"宋体"},
                 {L"txt", L"宋体"},
                 {L"", L"宋体"}};
    for (const auto& [font, face] : cases) {
        ACAD_STYLE style;
        CopyText(style.m_szFontFile, font);
        CString named;
        EXPECT_EQ(IsTrueTypeStyle(&style, &named), 1) << font;
        EXPECT_STREQ(named, face) << font;
    }
    ACAD_STYLE unterminated;
    // The array is filled to its last place without a terminator, so the comparison has to stop at
    // the array's size.
    std::ranges::fill(unterminated.m_szFontFile, L'x');
    CString named;
    IsTrueTypeStyle(&unterminated, &named);
    EXPECT_STREQ(named, L"宋体");
}

}  // namespace
}  // namespace Corvane::Testing
