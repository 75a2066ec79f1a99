// The axis grid: span lists, drawing and the binary record.
#include <corvane/geometry/shapes/coor.h>
#include <corvane/platform/model/axis_grid.h>
#include <gmock/gmock.h>
#include <tests/support/canvas.h>
#include <tests/support/files.h>
#include <tests/support/geometry_matchers.h>

using namespace Corvane::Testing;
using namespace std::string_literals;

namespace {

template <class Use>
int WithFile(const std::wstring& path, const wchar_t* mode, Use use) {
    // The stream is closed before the result is returned, so what was saved can be read from disk
    // straight afterwards.
    FILE* const stream = _wfopen(path.c_str(), mode);
    const int result = use(stream);
    fclose(stream);
    return result;
}

}  // namespace

TEST(AxisGrid, ReadsSpanLists) {
    // Spans are in metres, with an optional repeat count after the star, and come out in
    // millimetres. The count is cut to a whole number, so 2*4.2 gives four spans, and 0 or less
    // gives none. An unreadable word like x is a span of 0. A star without a number on one side
    // fails but keeps the spans before it, and a huge count stops at MostSpans.
    const struct {
        const wchar_t* text;
        int result;
        std::vector<float> spans;
    } cases[] = {
        {L"3, 4.5*2 6", 1, {3000, 4500, 4500, 6000}},
        {L"2*4.2", 1, {2000, 2000, 2000, 2000}},
        {L"0.1f*2 x 2*0 2*-1", 1, {100, 100, 0}},
        {L"2*3,*4,5", 0, {2000, 2000, 2000}},
        {L"4*", 0, {}},
        {L"1*99999999999", 0, std::vector<float>(CBeiJing::MostSpans, 1000)},
    };
    for (const auto& [text, result, expected] : cases) {
        CArray<float, float> spans;
        EXPECT_EQ(CBeiJing().Get_Kua_Data(text, spans), result) << text;
        EXPECT_EQ(std::vector<float>(spans.begin(), spans.end()), expected) << text;
    }
}

TEST(AxisGrid, DrawsDotsOrLinesWithinItsExtent) {
    CBeiJing grid;
    grid.m_fOrgX = grid.m_fOrgY = 1000;
    CFCoor view;
    // At 0.01 pixels to the millimetre with y upwards, x 1000 is drawn at 10 and y 26000 at (30000
    // - 26000) * 0.01 = 40.
    view.Init({0, 30000}, 0.01f, 1);
    EXPECT_THAT(grid.GetFrect(&view), RectNear(CFRect(1000, 1000, 21000, 26000), 0.01));

    Canvas canvas(300, 300);
    grid.m_bOnlyDot = 1;
    grid.Draw(&canvas, &view);
    // Four spans across and five up have 5 and 6 axes, with one pixel at each crossing.
    EXPECT_EQ(canvas.InkCount(), 5 * 6);
    EXPECT_EQ(canvas.InkBox(), CRect(10, 40, 211, 291));
    grid.m_bOnlyDot = 0;
    grid.Draw(&canvas, &view);
    // Pixel 60 is the axis at 6000 and, below, pixel 90 the one at 21000; both points lie between
    // crossings, where only lines leave ink.
    EXPECT_EQ(canvas.At(60, 100), RGB(192, 192, 192));
    EXPECT_EQ(canvas.At(100, 90), RGB(192, 192, 192));

    canvas.Clear();
    grid.m_bShow = 0;
    grid.Draw(&canvas, &view);
    EXPECT_EQ(canvas.InkCount(), 0);

    // At this angle the plan's 25000 no longer shows: lines still span 18000 upwards, while dots
    // alone have no height.
    view.m_fAngle2 = 0;
    EXPECT_NEAR(grid.GetFrect(&view).Height(), 18000, 0.01);
    grid.m_bOnlyDot = 1;
    EXPECT_NEAR(grid.GetFrect(&view).Height(), 0, 0.01);
}

TEST(AxisGrid, KeepsItsRecordAndSurvivesADamagedOne) {
    // The suffix s keeps the zero bytes. After the flag and three floats, each list is a length
    // followed by two-byte characters. Zeros before a digit are written \000, or the digit would
    // join the escape.
    const std::string record = "\0\0\0\0\0\0\x80\x3F\0\0\0\0\0\0\0\xC0\1\0\0\0003\0\0\0\0\0\2\0\0\0004\0002\0"s;
    const WorkFolder folder;
    CBeiJing grid;
    const auto load = [&](FILE* stream) { return grid.LoadData(stream); };
    const auto save = [&](FILE* stream) { return grid.SaveData(stream); };
    // Every shorter piece of the record, down to an empty file, must be refused without changing
    // any member, so nothing may be stored until all of it has been read.
    for (std::size_t size = 0; size < record.size(); ++size) {
        EXPECT_EQ(WithFile(folder.Write(L"cut", record.substr(0, size)), L"rb", load), 0) << size;
        EXPECT_TRUE(grid.m_bShow == 1 && grid.m_strKuaX == L"5.0*4") << size;
    }

    // The dot setting is not part of the record, so it has to survive the load.
    grid.m_bOnlyDot = 1;
    ASSERT_EQ(WithFile(folder.Write(L"whole", record), L"rb", load), 1);
    EXPECT_TRUE(grid.m_bOnlyDot && !grid.m_bShow && grid.m_fOrgX == 1 && grid.m_fOrgZ == -2);
    EXPECT_TRUE(grid.m_strKuaX == L"3" && grid.m_strKuaY.IsEmpty() && grid.m_strKuaZ == L"42");
    EXPECT_EQ(WithFile(folder.Path(L"again"), L"wb", save), 1);
    EXPECT_EQ(folder.Read(L"again"), record);
    // A stream opened for reading cannot be written, and saving has to report that.
    EXPECT_EQ(WithFile(folder.Path(L"again"), L"rb", save), 0);
}
