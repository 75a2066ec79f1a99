// Cells: from variable to text and back, and the expressions of their rules.
#include <tests/support/modal_driver.h>
#include <tests/tables/sample_table.h>

#include <cfloat>

using namespace Corvane::Testing;

namespace {

// Binds cells of a five-row, three-column table to local variables, enters text through
// DealChangeData and checks what the variable holds, what the cell shows and which state a rule
// picks. The cells write through pointers, so a test reads its own locals to see the result.
// Showing a cell can change its variable too, which makes the order of showing and checking
// matter. The rebar test also registers a global converter, which the fixture removes.
class Cell : public testing::Test {
protected:
    Cell() { table.InitialAllData(); }
    // A registered converter is a local of the test body and is gone by now, so the global pointer
    // must not outlive the test.
    ~Cell() override { SetGangJinObj(nullptr); }

    SampleTable table{5, 3};
};

/// Reads "2d16" as grade 1 and "2D16" as grade 3, and makes "0D0" of anything else.
class Converter : public CGangJinBase {
public:
    int FindZhiJin(int diameter, int setting) override { return diameter % setting == 0; }
    // Keeps the text even when the answer is -1, because ToString builds its result from the text
    // read last. A small d wins over a capital D in the same text.
    int FromString_KnowReinID(CString& text) override {
        m_read = text;
        return text.Find(L'd') >= 0 ? 1 : text.Find(L'D') >= 0 ? 3 : -1;
    }
    int FromString(CString&) override {
        m_read = L"0d0";
        return 0;
    }
    CString ToString(int) override { return CString(m_read).MakeUpper(); }

private:
    CString m_read;
};

}  // namespace

TEST_F(Cell, EnteredNumbersAreClampedToTheLimitsAndTheType) {
    int limited = 5, unlimited = 0;
    short narrow = 0;
    table.AddInt(1, 2, &limited)->SetLimit(1, 10);
    const struct {
        const wchar_t* text;
        int stored;
    } cases[] = {{L"25", 10}, {L"-3", 1}, {L"abc", 1}, {L"nan", 1}, {L" 7.9 m", 7}};
    // 25 is cut to 10 and -3 raised to 1; texts without a number end at the lower limit. In the
    // last case the blank and the unit are skipped, and 7.9 loses its fraction instead of rounding
    // to 8.
    for (const auto& [text, stored] : cases) {
        table.DealChangeData(1, 2, text);
        EXPECT_EQ(limited, stored) << text;
    }

    table.AddInt(2, 2, &unlimited)->DealChangeData(L"1e20");
    table.AddShort(3, 2, &narrow)->DealChangeData(L"70000");
    float tiny = 0;
    CETCell* const scaled = table.AddFloat(4, 2, &tiny, L"%g");
    scaled->m_fFactor = 1e-20f;
    scaled->DealChangeData(L"1e999");
    EXPECT_EQ(unlimited, INT_MAX);
    // The value saturates: plain narrowing of 70000 would wrap to 70000 - 65536 = 4464.
    EXPECT_EQ(narrow, SHRT_MAX);
    EXPECT_EQ(tiny, FLT_MAX);
}

TEST_F(Cell, TheFactorAndTheEnteredFlagApply) {
    float metres = 0.0025f;
    int entered = 0;
    CETCell* const cell = table.AddFloat(1, 2, &metres, L"%.1f");
    cell->m_fFactor = 1000;
    EXPECT_EQ(Shown(table, 1, 2), L"2.5");
    // While the flag is 0 the cell shows nothing, although metres holds a value. Entering 3 stores
    // 3 / 1000 and makes the cell show its value again.
    cell->SetModFlag(&entered);
    EXPECT_EQ(Shown(table, 1, 2), L"");
    cell->DealChangeData(L"3");
    EXPECT_EQ(metres, 0.003f);
    EXPECT_EQ(Shown(table, 1, 2), L"3.0");
}

TEST_F(Cell, ListsMapIndicesAndStoredValues) {
    const CString texts[] = {L"low", L"middle", L"high"}, values[] = {L"10", L"20", L"30"};
    int index = 7, value = 15;
    CString code = L"20";
    table.AddInt(1, 2, &index, 3, texts);
    table.AddInt(2, 2, &value, 3, texts, nullptr, values);
    table.AddCStringEx(3, 2, &code, 3, texts, values);
    // Index 7 lies past the list and shows the last text without being corrected. 15 matches none
    // of the stored values and shows nothing, while 20 is the second value and shows the second
    // text.
    EXPECT_EQ(Shown(table, 1, 2) + L"," + Shown(table, 2, 2) + L"," + Shown(table, 3, 2), L"high,,middle");
    EXPECT_EQ(index, 7);

    for (const wchar_t* const entry : {L"low", L"unlisted"}) {
        for (int hang = 1; hang <= 3; ++hang) table.FindCell(hang, 2)->DealChangeData(entry);
    }
    EXPECT_EQ(index, 0);
    EXPECT_EQ(value, 10);
    EXPECT_STREQ(code, L"10");
}

TEST_F(Cell, ShowingSnapsAValueOntoAFixedListOnly) {
    const CString entries[] = {L"1.5", L"2.5"};
    double unlisted = 2, nearly = 2.501, suggested = 2;
    CString text = L"other";
    table.AddDouble(1, 2, &unlisted, L"%.2f", 2, entries);
    table.AddDouble(2, 2, &nearly, L"%.2f", 2, entries);
    table.AddDouble(3, 2, &suggested, L"%.2f", 2, entries, 1);
    table.AddCString(4, 2, &text, 2, entries);
    // Showing comes before the checks because it writes the snapped value back: 2 becomes the
    // first entry 1.5, and 2.501 becomes 2.5. The final argument 1 makes the list a suggestion, so
    // the third value stays 2.
    const std::vector shown{Shown(table, 1, 2), Shown(table, 2, 2), Shown(table, 3, 2), Shown(table, 4, 2)};
    EXPECT_THAT(shown, testing::ElementsAre(L"1.5", L"2.50", L"2.00", L"1.5"));
    EXPECT_THAT((std::vector{unlisted, nearly, suggested}), testing::ElementsAre(1.5, 2.5, 2));
    EXPECT_STREQ(text, L"1.5");
}

TEST_F(Cell, TextsStayInsideTheirBuffers) {
    struct {
        wchar_t name[4] = L"";
        wchar_t guard = L'!';
    } record;
    CString text = L"much too long";
    CETCell* const buffer = table.AddChar(1, 2, record.name);
    CETCell* const string = table.AddCString(2, 2, &text);
    // The argument is the destination. Four characters hold three letters and the terminator,
    // hence "muc".
    EXPECT_EQ(string->CopyValue(buffer), 1);
    EXPECT_STREQ(record.name, L"muc");
    EXPECT_EQ(record.guard, L'!');
    EXPECT_EQ(buffer->CopyValue(string), 1);
    EXPECT_STREQ(text, L"muc");

    int number = 1;
    EXPECT_EQ(table.AddInt(3, 2, &number)->CopyValue(buffer), 0);
}

TEST_F(Cell, TheRebarConverterChecksAndNormalises) {
    CString bars = L"junk";
    int diameter = 12;
    table.AddCString(1, 2, &bars)->m_nGangJinType = CETCell::RebarNotation;
    table.AddInt(2, 2, &diameter)->m_nGangJinType = CETCell::BarDiameter;
    EXPECT_EQ(Shown(table, 1, 2), L"junk");

    Converter converter;
    converter.m_nSetting5 = 7;
    SetGangJinObj(&converter);
    EXPECT_EQ(Shown(table, 1, 2), L"0D0");
    EXPECT_STREQ(bars, L"0D0");
    EXPECT_EQ(converter.m_nSetting5, 100);

    // The converter answers 1 for 2d16, 3 for 4D25 and -1 for junk. The variable keeps the first
    // entry, so grade 3 is refused just like unreadable text.
    for (const wchar_t* const text : {L"2d16", L"4D25", L"junk"}) table.DealChangeData(1, 2, text);
    for (const wchar_t* const text : {L"16", L"17"}) table.DealChangeData(2, 2, text);
    EXPECT_STREQ(bars, L"2D16");
    EXPECT_EQ(diameter, 16);
}

TEST_F(Cell, ExpressionsChooseAState) {
    int whole = 1;
    double real = 2.5;
    CString text = L"abc";
    CETCell *const ofWhole = table.AddInt(1, 2, &whole), *const ofReal = table.AddDouble(2, 2, &real, L"%g");
    // State -1 means that the rule picks nothing, as when the condition is false and there is no
    // second branch, when the operator is a single =, or when the cell is a check cell. Case and
    // blanks do not matter.
    const struct {
        CETCell* cell;
        const wchar_t* expression;
        int state;
    } cases[] = {
        {ofWhole, L"V,==,1,?,EDIT,:,GRAY", ETCS_EDIT},
        {ofWhole, L"V,!=,1,?,EDIT,:,ETCS_GRAY", ETCS_GRAY},
        {ofReal, L"v, >=, 2.5, ?, e, :, n", ETCS_EDIT},
        {ofReal, L"V,<,2.5,?,E,:,N", ETCS_NONE},
        {ofWhole, L"V,>,1,?,GRAY", -1},
        {ofWhole, L"V,<=,1,?,5,:,-7", ETCS_GRAY},
        {ofWhole, L"V,>,1,?,5,:,-7", -1},
        {ofWhole, L"V,=,1,?,E,:,G", -1},
        {table.AddCString(3, 2, &text), L"V,==,abc,?,E,:,G", ETCS_GRAY},
        {table.AddCheck(4, 2, &whole), L"V,==,1,?,E,:,G", -1},
    };
    for (const auto& [cell, expression, state] : cases)
        EXPECT_EQ(cell->GetResponseReact(expression), state) << expression;
}

TEST_F(Cell, AnEnteredNumberEqualsItselfDespiteTheFactor) {
    float narrow = 0;
    double wide = 0;
    for (CETCell* const cell : {table.AddFloat(1, 2, &narrow, L"%g"), table.AddDouble(2, 2, &wide, L"%g")}) {
        cell->m_fFactor = 100;
        // Entering 7 stores 7 / 100, and in double 0.07 * 100 gives 7.000000000000001. An exact
        // comparison would call the value greater than 7, so the rule has to allow for rounding.
        for (int number = 1; number <= 100; ++number) {
            cell->DealChangeData(Corvane::Format(L"%d", number));
            EXPECT_EQ(cell->GetResponseReact(Corvane::Format(L"V,==,%d,?,E,:,G", number)), ETCS_EDIT) << number;
            EXPECT_EQ(cell->GetResponseReact(Corvane::Format(L"V,>,%d,?,E,:,G", number)), ETCS_GRAY) << number;
        }
    }
}

TEST_F(Cell, AMalformedRuleIsReportedOnce) {
    int value = 3;
    table.AddInt(1, 2, &value)->AddReact(ETCR_CELLSTATE, 1, 2, L"x,>,0,?,n");
    Modals().AnswerBox();
    EXPECT_EQ(Shown(table, 1, 2), L"3");
    EXPECT_EQ(Shown(table, 1, 2), L"3");
    EXPECT_THAT(Modals().Last().text, testing::StartsWith(L"表达式错误 X,>,0,?,N!"));
}
