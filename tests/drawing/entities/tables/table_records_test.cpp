// The text of the four table records.
#include <tests/drawing/entities/entity_testing.h>

using namespace Corvane;
using namespace Corvane::Testing;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

namespace {

std::string R12(ACAD_TABLE& record) {
    return Written([&](FILE* stream) { return record.Write(stream); });
}

std::string R2000(ACAD_TABLE& record) {
    record.m_nHandle = 0x2A;
    return Written([&](FILE* stream) { return record.Write2000(stream); });
}

TEST(TableRecords, Linetype) {
    ACAD_LTYPE linetype;
    const Source source(
        "  0|LTYPE|  2|BYLAYER| 70|0|  3|__ __| 72|66| 73|2| 40|0.75| 49|0.5| 74|0| 49|-0.25|  0|ENDTAB|");
    EXPECT_EQ(linetype.Read(source), 1);
    EXPECT_EQ(source.Rest(), "  0|ENDTAB|");
    EXPECT_EQ(R12(linetype), "  0|LTYPE|  2|CONTINUOUS| 70|64|  3|__ __| 72|65| 73|2| 40|0.75| 49|0.5| 49|-0.25|");
    EXPECT_EQ(R2000(linetype),
              "  0|LTYPE|  5|2A|100|AcDbSymbolTableRecord|100|AcDbLinetypeTableRecord|  2|CONTINUOUS| 70|64|  3|__ __|"
              " 72|65| 73|2| 40|0.75| 49|0.5| 74|0| 49|-0.25| 74|0|");

    EXPECT_EQ(linetype.Read(Source("  0|LTYPE|  2|ByLayer| 73|2| 49|1| 49|2| 49|3|")), 0);
    EXPECT_STREQ(linetype.m_szName, L"ByLayer");
    EXPECT_THAT(linetype.Dashes(), ElementsAre(1, 2));
    EXPECT_EQ(linetype.Read(Source("  0|LTYPE| 73|2000000000|")), 1);
    EXPECT_EQ(linetype.m_nDashCount, 100);
}

TEST(TableRecords, Layer) {
    ACAD_LAYER layer;
    EXPECT_EQ(layer.Read(Source("  0|STYLE|  2|A|")), 0);
    EXPECT_EQ(layer.Read(Source("  0|LAYER|  2|AXES| 62|-3|  6|DASHED|")), 1);
    EXPECT_EQ(R12(layer), "  0|LAYER|  2|AXES| 70|64| 62|-3|  6|DASHED|");
    EXPECT_THAT(R2000(layer), EndsWith("100|AcDbLayerTableRecord|  2|AXES| 70|64| 62|-3|  6|DASHED| 390|F|"));
    EXPECT_EQ(layer.Write(nullptr), 0);
}

TEST(TableRecords, StyleNamesItsFaceOnlyWithATrueTypeFile) {
    ACAD_STYLE style;
    EXPECT_EQ(R12(style),
              "  0|STYLE|  2|STANDARD| 70|64| 40|0.| 41|0.8500000238| 50|0.| 71|0| 42|0.200000003|  3|txt|  4||");
    EXPECT_EQ(style.Read(Source("  0|STYLE|  3|SONG.TTF|1001|ACAD|1000|Song|")), 1);
    EXPECT_THAT(R2000(style), EndsWith("  3|SONG.TTF|  4||1001|ACAD|1000|Song|"));
}

TEST(TableRecords, DimensionStyle) {
    ACAD_DIMSTYLE style;
    EXPECT_EQ(R12(style),
              "  0|DIMSTYLE|  2|STANDARD| 70|0|  3||  4||  5|ARCHITECTURE|  6||  7|| 40|1.| 41|1.| 42|0.| 43|100.|"
              " 44|2.5| 45|0.| 46|0.| 47|0.| 48|0.|140|0.|141|0.|142|0.|143|1.|144|1.|145|0.|146|1.|147|0.5| 71|0|"
              " 72|0| 73|0| 74|0| 75|0| 76|0| 77|1| 78|0|170|0|171|0|172|1|173|0|174|1|175|0|176|256|177|256|178|7|"
              "270|2|271|0|272|0|273|0|274|0|275|0|280|0|281|0|282|0|283|0|284|0|285|0|286|0|287|5|288|0|");

    EXPECT_EQ(style.Read(Source("  0|DIMSTYLE|105|99|  2|PLAN|  5|TICK|140|3.5|271|2|340|11|")), 1);
    EXPECT_STREQ(style.DIMBLK, L"TICK");
    EXPECT_EQ(style.DIMTXT, 3.5);
    EXPECT_EQ(style.DIMDEC, 2);
    EXPECT_STREQ(style.DIMTXSTY, L"STANDARD");

    Drawing owner;
    owner.m_pStyle[0].m_nHandle = 0x1F;
    style.m_pDxf = &owner;
    EXPECT_THAT(R2000(style),
                StartsWith("  0|DIMSTYLE|  105|2A|100|AcDbSymbolTableRecord|100|AcDbDimStyleTableRecord|"));
    EXPECT_THAT(R12(style), HasSubstr("  7||340|1F| 40|"));
    CopyText(style.DIMTXSTY, L"MISSING");
    EXPECT_THAT(R12(style), Not(HasSubstr("340|")));
}

}  // namespace
