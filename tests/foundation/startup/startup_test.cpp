// The colour ramp and the resource chain, as a host finds them after loading the library.
#include <corvane/foundation/messages/resource_ids.h>
#include <corvane/foundation/startup/colour_ramp.h>
#include <corvane/foundation/startup/resource_switch.h>
#include <corvane/framework/core/exception.h>
#include <corvane/framework/windows/module.h>
#include <gtest/gtest.h>

namespace {

// The cast lets a table entry be compared directly with an RGB value.
COLORREF Entry(int index) {
    return static_cast<COLORREF>(g_cChangColorIndex[index]);
}

TEST(ColourRamp, RunsFromRedToViolet) {
    ASSERT_EQ(g_cChangColorIndex.GetSize(), 256);
    // Entry i is taken at position 5 · i of a ramp with 256 steps to a section. Entry 52 is at
    // 260, the fifth step of the second section, where red has fallen to 255 - 4 = 251. Entry 255
    // is at 1275 and so stops short of full red.
    const std::pair<int, COLORREF> entries[] = {
        {0, RGB(255, 0, 0)},   {51, RGB(255, 255, 0)}, {52, RGB(251, 255, 0)},  {103, RGB(0, 255, 3)},
        {204, RGB(0, 3, 255)}, {205, RGB(1, 0, 255)},  {255, RGB(251, 0, 255)},
    };
    for (const auto& [index, colour] : entries) EXPECT_EQ(Entry(index), colour) << index;

    int red = 0, green = 0, blue = 0;
    // 65536 drops out, so this is position 1535, the last one, where the ramp is back at pure red.
    Get_RGB(65536 + 1535, red, green, blue);
    Get_RGB(1536, red, green, blue);  // beyond the ramp: nothing is written
    EXPECT_EQ(RGB(red, green, blue), RGB(255, 0, 0));
}

TEST(ColourRamp, ValuesAreClampedToTheRange) {
    // Half of the range gives 0.5 · 255 = 127.5, cut to 127. The huge and infinite values would
    // not fit an integer, so the limits must apply before the conversion. An empty range and a NaN
    // give entry 0.
    const struct {
        float value, min, max, scale;
        int entry;
    } cases[] = {
        {5, 0, 10, 1, 127},    {5, 0, 10, 2, 255},       {-1, 0, 10, 1, 0}, {1e30f, 0, 10, 1, 255},
        {-1e30f, 0, 10, 1, 0}, {INFINITY, 0, 1, 1, 255}, {7, 3, 3, 1, 0},   {NAN, 0, 10, 1, 0},
    };
    for (const auto& [value, min, max, scale, entry] : cases)
        EXPECT_EQ(GlobalGetIndexColorByRange(value, min, max, scale), Entry(entry)) << value;
}

TEST(ColourRamp, AnEmptyTableThrowsIntoTheHost) {
    g_cChangColorIndex.RemoveAll();
    EXPECT_THROW(GlobalGetIndexColorByRange(1, 0, 2, 1), CInvalidArgException);
    // The table is shared by the whole process, so it is filled again for the tests that follow.
    InitIndexColorTable();
}

TEST(Resources, TheLibraryIsInTheChainAndCanBeMadeCurrent) {
    const HINSTANCE host = GetModuleHandleW(nullptr);
    const HINSTANCE library = GetModuleHandleW(L"Corvane.dll");
    // The host has no such dialog of its own, so the search must go on to the library although its
    // module is not the current one.
    EXPECT_EQ(AfxFindResourceHandle(MAKEINTRESOURCE(IDD_PROMPT), RT_DIALOG), library);

    SetForOcxUse(0);
    EXPECT_EQ(AfxGetResourceHandle(), host);
    SetForOcxUse(1);
    EXPECT_EQ(AfxGetResourceHandle(), library);
    SetForOcxUse(0);
    EXPECT_EQ(AfxGetResourceHandle(), host);

    const ResourceManager outer(L"Corvane");
    EXPECT_EQ(AfxGetResourceHandle(), library);
    {
        // No module has a name of 500 characters, so the current handle becomes null while inner
        // lives.
        const ResourceManager inner(std::wstring(500, L'x').c_str());
        EXPECT_EQ(AfxGetResourceHandle(), nullptr);
    }
    // The end of inner brings back the host's handle, not the library that outer had made current,
    // although outer is still alive.
    EXPECT_EQ(AfxGetResourceHandle(), host);
}

}  // namespace
