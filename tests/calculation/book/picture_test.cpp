// Metafiles, drawings, bitmaps and formulas in books.
#include <corvane/drawing/document/builder/builder.h>
#include <tests/calculation/book/book_fixture.h>
#include <tests/support/canvas.h>
#include <tests/support/modal_driver.h>

using namespace Corvane::Testing;
using testing::HasSubstr;

namespace {

using BookPictures = BookTest;

/// Plays the first picture of a book over the whole canvas.
void Play(const std::string& rtf, Canvas& canvas) {
    // The dump starts at the first line break after \pich and runs to the closing brace. Its line
    // feeds are removed so that the digits pair up.
    std::string digits = rtf.substr(rtf.find('\n', rtf.find("\\pich")));
    digits.resize(digits.find('}'));
    std::erase(digits, '\n');
    std::vector<BYTE> bytes;
    // Two hex digits make one byte, so "ab" becomes 0xAB.
    for (size_t index = 0; index < digits.size(); index += 2)
        bytes.push_back(std::stoi(digits.substr(index, 2), nullptr, 16));
    const HMETAFILE metafile = SetMetaFileBitsEx(bytes.size(), bytes.data());
    const int saved = SaveDC(canvas.m_hDC);
    // The viewport extent can be set freely only in this mode, so the mode comes first.
    SetMapMode(canvas.m_hDC, MM_ANISOTROPIC);
    SetViewportExtEx(canvas.m_hDC, canvas.Width(), canvas.Height(), nullptr);
    EXPECT_TRUE(PlayMetaFile(canvas.m_hDC, metafile));
    // The metafile may change the state of the canvas, which is put back before the caller
    // measures it.
    RestoreDC(canvas.m_hDC, saved);
    DeleteMetaFile(metafile);
}

TEST_F(BookPictures, MetafileIsDumpedWithoutItsPlaceableHeader) {
    const std::string bytes(64, '\xAB');
    book.InsertMeta(folder.Write(L"plain.wmf", bytes).c_str(), 10.4f, 20);
    // The same 64 bytes behind a 22-byte header: 4 marker bytes and 18 zeros.
    book.InsertMeta(folder.Write(L"placed.wmf", "\xD7\xCD\xC6\x9A" + std::string(18, '\0') + bytes).c_str(), 10, 20);
    std::string group = "{\\pict\\wmetafile8\n\\picw10\\pich20\n";
    for (int i = 0; i < 64; ++i) group += "ab";
    group += "\n\n}";
    // Both calls must give the same group: the header is gone, and the width 10.4 is written as
    // 10.
    EXPECT_EQ(Body(), group + group);
}

TEST_F(BookPictures, DrawingKeepsItsProportionsAndPlays) {
    const std::unique_ptr<CBase_SGT> sketch(NewMemDxf());
    // Twice as wide as high, so in a box of 100 by 100 it should come out 100 by 50, written below
    // as 10000 and 5000 in hundredths of a millimetre.
    sketch->Draw_Rect_LB(1000, 500, 0, 0, 0);
    const std::wstring path = folder.Path(L"sketch.dxf");
    sketch->Write_MemDxf_To_File(path.c_str(), 1);
    EXPECT_EQ(book.InsertDXF(path.c_str(), 100, 100), 1);
    EXPECT_EQ(book.InsertDXF_3D(path.c_str(), 100, 100, 0.3f, 0.5f), 1);

    const std::string rtf = Body();
    EXPECT_THAT(rtf, HasSubstr("\\picw10000\\pich5000\n"));
    Canvas canvas(440, 220);
    Play(rtf, canvas);
    // The picture fills the 440 by 220 canvas, and a frame of 400 by 200 leaves about 20 pixels of
    // margin at the left and right and 10 above and below.
    EXPECT_NEAR(canvas.InkBox().Width(), 400, 4);
    EXPECT_NEAR(canvas.InkBox().Height(), 200, 4);
}

TEST_F(BookPictures, BitmapsTakeTheirPixelSizeUnlessOneIsGiven) {
    CBitmap bitmap;
    bitmap.Attach(CreateBitmap(96, 48, 1, 32, nullptr));
    EXPECT_EQ(book.InsertPic(Fixture(L"red.bmp").c_str(), 3000, 2000), 1);
    EXPECT_EQ(book.InsertBitmap(static_cast<HBITMAP>(bitmap), 0, 0), 1);
    const std::string rtf = Body();
    // At 96 pixels to the inch, 96 by 48 pixels are 25.40 by 12.70 mm.
    EXPECT_THAT(rtf, HasSubstr("\\picw2540\\pich1270\n"));
    Canvas canvas(30, 20);
    Play(rtf, canvas);
    // Play takes the first picture, which is the red file, so the middle of the canvas must be
    // red.
    EXPECT_EQ(canvas.At(15, 10), Red);
}

TEST_F(BookPictures, WhatCannotBeHadWritesNothingAndLeavesNoTemporaryFile) {
    Modals().AllowBoxes();
    const WorkFolder temporary;
    wchar_t earlier[MAX_PATH];
    GetTempPathW(MAX_PATH, earlier);
    // GetTempPathW looks at TMP first, so temporary files made from here on land in a folder that
    // can be checked at the end.
    SetEnvironmentVariableW(L"TMP", temporary.Path().c_str());
    const std::wstring missing = folder.Path(L"missing");
    EXPECT_EQ(book.InsertMeta(missing.c_str(), 1, 1), 0);
    EXPECT_EQ(book.InsertDXF(missing.c_str(), 100, 100), 0);
    EXPECT_EQ(book.InsertPic(missing.c_str(), 1, 1), 0);
    // A null handle, and on the next line a resource number that is not expected to exist.
    EXPECT_EQ(book.InsertBitmap(HBITMAP{}, 0, 0), 0);
    EXPECT_EQ(book.InsertBitmap(999u, 0, 0), 0);
    EXPECT_EQ(Body(), "");
    // Body has closed the book by now, so the formula cannot be inserted.
    EXPECT_EQ(book.InsertFormula(L"x"), 0);
    EXPECT_EQ(Readable(book.m_strRtf), R"({\f0\cf0 \par })");
    // The checks above do not stop the test when they fail, so this line is still reached and
    // later tests get a usable folder.
    SetEnvironmentVariableW(L"TMP", earlier);
    EXPECT_THAT(temporary.Names(), testing::IsEmpty());
}

TEST_F(BookPictures, FormulasShowInOtherReaders) {
    // The third formula is malformed; it must still be accepted, and its source text is expected
    // in the output.
    for (const wchar_t* formula :
         {LR"(\sigma_{c,1}^2 = \sqrt[3]{\frac{\alpha \Delta}{b h_0}} \le \left(\frac{1}{2}\right) 承载力)",
          LR"(\sum x_i^2 \times \pi \pm 30\degree \ge \sqrt{a - b} \cdot c \div d)", LR"(\broken{)"})
        EXPECT_EQ(book.InsertFormula(formula), 1);
    std::string read = AsLibreOfficeReadsIt();
    // Spaces and line breaks depend on how the reader splits a formula, so they are left out of
    // the comparison.
    std::erase_if(read, [](char c) { return c == ' ' || c == '\n'; });
    for (const char* part : {"σ", "α", "Δ", "≤", "承载力", "×", "±", "°", "≥", "·", "÷", "\\broken{"})
        EXPECT_THAT(read, HasSubstr(part));

    Canvas canvas(600, 150);
    Play(Body(), canvas);
    // The first formula has to span over 540 of 600 pixels across and over 110 of 150 down, so a
    // picture with clipped or tiny content fails.
    EXPECT_GT(canvas.InkBox().Width(), 540);
    EXPECT_GT(canvas.InkBox().Height(), 110);
}

}  // namespace
