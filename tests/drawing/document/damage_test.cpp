// Files that are cut short or spoiled do no harm, and the document can be used afterwards.
#include <corvane/foundation/startup/globals.h>
#include <corvane/geometry/shapes/coor.h>
#include <tests/drawing/document/sample.h>
#include <tests/support/canvas.h>

using namespace Corvane;
using namespace Corvane::Testing;
using namespace testing;

namespace {

class DamagedFile : public Test {
protected:
    DamagedFile() {
        G_bDispYDXX = 0;
        // Small tables keep thousands of readings quick.
        drawing.Set_MaxNum_of_Tables(4, 4, 4, 4);
        drawing.New_MemDxf();
        FillSample(drawing);
        view.Init({-10, 110}, 0.5f, 1);
    }

    void Use() {
        drawing.Draw(&canvas, &view, canvas.Bounds());
        drawing.HitTest(CFRect(0, 0, 50, 50), 0, PlanA, PlanB);
    }

    void ReadText(const std::string& text) {
        WriteBytes(path, text);
        drawing.Read_FileDxf_To_Mem(path.c_str());
        Use();
    }

    int LoadBinary(const std::string& bytes) {
        WriteBytes(path, bytes);
        const int result = LoadDxb(&drawing, path.c_str(), 1);
        Use();
        return result;
    }

    /// Cuts the text inside each group and spoils each value in turn.
    void SpoilText() {
        const std::string whole = ReadBytes(path);
        const char* const spoiled[] = {"2147483647", "-2147483648", "1e308", "-1e30", "1e-30", "nan", ""};
        std::size_t turn = 0;
        for (std::size_t code = 0; code < whole.size(); ++turn) {
            const std::size_t value = whole.find('\n', code) + 1, end = whole.find('\n', value);
            ReadText(whole.substr(0, code + turn % (end - code)));
            ReadText(std::string(whole).replace(value, end - value, spoiled[turn % std::size(spoiled)]));
            code = end + 1;
        }
        ReadText(whole);
        EXPECT_EQ(drawing.m_EntityList.GetCount(), 11);
    }

    WorkFolder folder;
    std::wstring path = folder.Path(L"damaged");
    DXF drawing;
    Canvas canvas{64, 64};
    CFCoor view;
};

TEST_F(DamagedFile, R12) {
    ASSERT_EQ(drawing.Write_MemDxf_To_File(path.c_str(), 1), 1);
    SpoilText();
}

TEST_F(DamagedFile, Form2000) {
    ASSERT_EQ(drawing.Write_MemDxf_To_File2000(path.c_str()), 1);
    SpoilText();
}

TEST_F(DamagedFile, Binary) {
    ASSERT_EQ(SaveDxb(&drawing, path.c_str()), 1);
    const std::string whole = ReadBytes(path);
    constexpr std::size_t MarkSize = 64;
    for (std::size_t place = MarkSize; place < whole.size(); place += 7) {
        ASSERT_EQ(LoadBinary(whole.substr(0, place)), 0) << place;
        ASSERT_NE(AddLine(drawing, {0, 0}, {1, 1}), nullptr) << place;
    }
    // All fields start at even places, so this reaches the top of every count and the exponent of every real.
    const char* const spoiled[] = {"\xef\x7f", "\xe0\xc7", "\x01\x43"};
    for (std::size_t place = MarkSize; place < whole.size(); place += 2)
        LoadBinary(std::string(whole).replace(place, 2, spoiled[place % std::size(spoiled)]));
    EXPECT_EQ(LoadBinary(whole), 1);
}

}  // namespace
