// Loading, measuring and drawing shape fonts.
#include <corvane/drawing/entities/render/shx.h>
#include <gtest/gtest.h>
#include <tests/support/canvas.h>
#include <tests/support/files.h>
#include <tests/support/gl_feedback.h>

using namespace Corvane::Testing;

namespace {

/// A normal font of height 10 whose shapes are "A", "B" and so on.
std::string FontOf(const std::vector<std::vector<int>>& shapes) {
    const auto word = [](size_t value) { return std::string{char(value), char(value >> 8)}; };
    // Shape 0 comes first and carries the height: octal \12 is the 10. The length 5 is passed
    // because the data starts with a null byte, where a bare literal would end.
    std::string index = word(0) + word(5), data("\0\12\0\0\0", 5);
    char code = 'A';
    for (const std::vector<int>& commands : shapes) {
        // The stored size counts two bytes besides the commands, the null of an empty name before
        // them and the end command after them, so {0x70} is entered as 3.
        index += word(code++) + word(commands.size() + 2);
        data += '\0' + std::string(commands.begin(), commands.end()) + '\0';
    }
    return std::string(28, ' ') + word(shapes.size() + 1) + index + data;
}

struct Shx : testing::Test {
    void LoadFixtures() {
        ASSERT_EQ(font.SetTxtFont(Fixture().c_str(), L"TXT.SHX"), 1);
        ASSERT_EQ(font.SetHzFont(Fixture().c_str(), L"HZTXT.SHX"), 1);
    }

    CShx font;
    WorkFolder folder;
    Canvas canvas{200, 200};
};

TEST_F(Shx, EachFontLoadsOnceAndMeasuresByItsOwnHeight) {
    EXPECT_EQ(font.GetTxtWidth(L"AB", 10, 1), 0);
    EXPECT_EQ(font.SetTxtFont(Fixture().c_str(), L"missing.shx"), 0);
    EXPECT_EQ(font.SetTxtFont(Fixture().c_str(), L"TXT.SHX"), 1);
    EXPECT_EQ(font.SetTxtFont(Fixture().c_str(), L"TXT.SHX"), 0);
    EXPECT_EQ(font.GetHzWidth(L"AB", 10, 1), 0);
    font.initialize();
    LoadFixtures();

    // The copy is measured after the original has been emptied, so its glyphs must outlast that
    // call. Its three characters measure 30 in all, which the width factor halves to 15.
    CShx copy = font;
    font.initialize();
    EXPECT_FLOAT_EQ(copy.GetTxtWidth(L"Ab\x82", 10, 0.5f), 15);
    const struct {
        const wchar_t* text;
        float width;
    } cases[] = {{L"", 0}, {L"A中文", 30}, {L"钢", 20}, {L"丂", 10}, {L"\u0E01", 0}};
    for (const auto& [text, width] : cases) EXPECT_FLOAT_EQ(copy.GetHzWidth(text, 10, 1), width) << text;
}

TEST_F(Shx, TextTurnsCounterClockwiseAboutItsStart) {
    LoadFixtures();
    // At 90 degrees the 60 pixels of advance run up from y 100 to 40, and the 36 of height run
    // left from x 100 to 64. With flip 0 the y axis is not turned over, so the same text runs down
    // to 160. The right and bottom edges are exclusive.
    const struct {
        float angle;
        int flip;
        CRect ink;
    } cases[] = {{0, 1, {100, 64, 161, 101}}, {90, 1, {64, 40, 101, 101}}, {90, 0, {64, 100, 101, 161}}};
    for (const auto& [angle, flip, ink] : cases) {
        canvas.Clear();
        font.DrawTxtShx(&canvas, 100, 100, L"OO", 36, angle, 1, flip);
        EXPECT_EQ(canvas.InkBox(), ink) << angle << ' ' << flip;
    }
}

TEST_F(Shx, ChineseNeedsTheBigFont) {
    LoadFixtures();
    font.DrawHzShx(&canvas, 0, 100, L"中一", 32, 0, 1, 1);
    EXPECT_EQ(canvas.InkBox(), CRect(4, 72, 60, 100));

    Canvas question(200, 200);
    canvas.Clear();
    font.DrawTxtShx(&canvas, 0, 100, L"中~", 32, 0, 1, 1);
    font.DrawTxtShx(&question, 0, 100, L"??", 32, 0, 1, 1);
    EXPECT_TRUE(std::ranges::equal(canvas.Pixels(), question.Pixels()));
}

// Font height and drawn height are both 10, so a unit is a pixel. A vector byte holds the length
// in its high digit and one of 16 directions in its low digit: 0xA0 goes 10 right, 0x44 goes 4 up,
// 0x29 goes 2 left and 1 down, which ends at the advance of 8.
TEST_F(Shx, Commands) {
    const struct {
        const char* name;
        // In an arc's last byte the top bit means clockwise and is no minus sign: 0xC4 is 0x80 +
        // 0x44, from octant 4 over 4 octants, so from the left end over the top. A span of 0 is
        // the whole circle.
        std::vector<int> commands;
        float advance;
        CRect ink;  ///< From the origin, y downwards; right and bottom are inclusive.
    } cases[] = {
        {"vectors", {1, 0xA0, 0x44, 0x29}, 8, {0, -4, 10, 0}},
        {"unsigned and zero factors", {3, 200, 4, 100, 3, 0, 4, 0, 1, 8, 40, 0}, 20, {0, 0, 20, 0}},
        {"nested saves", {5, 0x50, 5, 0x50, 6, 6, 6, 1, 0x94}, 0, {0, -9, 0, 0}},
        {"subshape has its own pen and scale", {4, 3, 1, 7, 'B', 0x24}, 7, {7, -6, 7, 0}},
        {"skipped commands", {14, 9, 1, 1, 0, 0, 14, 7, 'B', 14, 12, 5, 5, 5, 1, 0x30}, 3, {0, 0, 3, 0}},
        {"clockwise half circle", {1, 10, 20, 0xC4}, 40, {0, -20, 40, 0}},
        {"whole circle", {1, 10, 20, 0x00}, 0, {-40, -20, 0, 20}},
        {"22.5 to 157.5 degrees", {1, 11, 128, 128, 0, 40, 0x04}, -73.91f, {-74, -25, 0, 0}},
        {"bulge", {1, 12, 40, 0, 127}, 40, {0, 0, 40, 20}},
        {"bulges", {1, 13, 20, 0, -127, 20, 0, 0, 0, 0}, 40, {0, -10, 40, 0}},
    };
    for (const auto& [name, commands, advance, ink] : cases) {
        SCOPED_TRACE(name);
        folder.Write(L"font.shx", FontOf({commands, {0x70}}));
        // A loaded font is not replaced, so without this the second case's load would return 0.
        font.initialize();
        ASSERT_EQ(font.SetTxtFont(folder.Path().c_str(), L"font.shx"), 1);
        EXPECT_NEAR(font.GetTxtWidth(L"A", 10, 1), advance, 0.01);
        canvas.Clear();
        font.DrawTxtShx(&canvas, 100, 100, L"A", 10, 0, 1, 1);
        const CRect box = canvas.InkBox() - CPoint(100, 100);
        for (const int miss :
             {box.left - ink.left, box.top - ink.top, box.right - 1 - ink.right, box.bottom - 1 - ink.bottom})
            EXPECT_LE(std::abs(miss), 1);
    }
}

TEST_F(Shx, DamagedFontsDoNoHarm) {
    // Returns how many of the two slots accepted the bytes. The intact fonts then fill just the
    // slots still empty, so an accepted damaged font is the one drawn.
    const auto tryOut = [&](const std::string& bytes) {
        folder.Write(L"font.shx", bytes);
        CShx damaged;
        const int loaded = damaged.SetTxtFont(folder.Path().c_str(), L"font.shx") +
                           damaged.SetHzFont(folder.Path().c_str(), L"font.shx");
        damaged.SetTxtFont(Fixture().c_str(), L"TXT.SHX");
        damaged.SetHzFont(Fixture().c_str(), L"HZTXT.SHX");
        damaged.DrawHzShx(&canvas, 10, 100, L"A?中文", 20, 0, 1, 1);
        damaged.GetHzWidth(L"A?中文", 20, 1);
        return loaded;
    };
    // The shapes call themselves and each other, and 'B' multiplies the scale by 255 each time, so
    // drawing has to stop the recursion itself.
    EXPECT_EQ(tryOut(FontOf({{1, 0x10, 7, 'A', 7, 'B', 7, 'A'}, {4, 255, 7, 'A', 7, 'B', 9, 1}})), 1);
    EXPECT_EQ(tryOut(ReadBytes(Fixture(L"linetypes.lin"))), 0);
    for (const wchar_t* name : {L"TXT.SHX", L"HZTXT.SHX"}) {
        const std::string whole = ReadBytes(Fixture(name));
        for (size_t at = 0; at + 4 < whole.size(); at += 1 + at / 16) {
            EXPECT_EQ(tryOut(whole.substr(0, at)), 0) << name << at;
            // The result is not checked, since a font with one changed byte may still load; it
            // must merely survive drawing and measuring.
            tryOut(std::string(whole).replace(at, 1, "\xFF"));
        }
    }
}

TEST_F(Shx, OpenGlTextCallsOnlyItsOwnLists) {
    const GlFeedback gl;
    const auto valuesDrawn = [&](const wchar_t* text) {
        return std::ssize(gl.Record([&] { font.DrawTxtTrueType_OpenGL(0, 0, 0, text, 500, 0, 1, 0, 0, -1, -1); }));
    };
    // In feedback mode the pass-through marker adds values to the record, so a call of this list
    // shows up although it draws nothing.
    const auto defineForeignList = [](GLuint list) {
        glNewList(list, GL_COMPILE);
        glPassThrough(1);
        glEndList();
    };

    LoadFixtures();
    defineForeignList(L'L');
    EXPECT_EQ(valuesDrawn(L"L"), 0);
    font.FormTxtList(gl.Context());
    defineForeignList(font.m_nGLListBase + L'中');
    EXPECT_GT(valuesDrawn(L"L"), 0);
    EXPECT_EQ(valuesDrawn(L"中"), 0);
}

}  // namespace
