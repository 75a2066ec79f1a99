// The binary drawing file.
#include <corvane/foundation/startup/globals.h>
#include <tests/drawing/document/sample.h>

using namespace Corvane;
using namespace Corvane::Testing;
using namespace testing;

namespace {

/// A file put together field by field.
struct Bytes : std::string {
    // Appends the raw memory of each value without padding, so the type of an argument decides its
    // width in the file: 1.0 takes 8 bytes, 1.f and 0 take 4, and a std::uint16_t takes 2.
    template <class... Values>
    Bytes& Add(Values... values) {
        (append(reinterpret_cast<const char*>(&values), sizeof values), ...);
        return *this;
    }
    Bytes& Units(std::wstring_view text) {
        for (const wchar_t unit : text) Add(unit);
        return *this;
    }
    // The length counts UTF-16 units, not bytes, and no terminator follows.
    Bytes& Text(std::wstring_view text) { return Add(static_cast<int>(text.size())).Units(text); }
    Bytes& Mark(std::wstring_view version) {
        // Always 64 bytes for a version of three characters: 17 + 3 + 12 = 32 units of 2 bytes.
        return Units(L"DeVozOzav Version").Units(version).Units(std::wstring(12, 0));
    }
};

class BinaryFile : public Test {
protected:
    std::string Saved(DXF& source) {
        EXPECT_EQ(SaveDxb(&source, path.c_str()), 1);
        return ReadBytes(path);
    }
    // Replaces the file that Saved() wrote, as both use the one path. The result is returned
    // unchecked, since some tests expect a refusal.
    int Load(const std::string& bytes, int currentLayout = 1) {
        WriteBytes(path, bytes);
        return LoadDxb(&drawing, path.c_str(), currentLayout);
    }

    WorkFolder folder;
    std::wstring path = folder.Path(L"a.dxb");
    Drawing drawing;
};

TEST_F(BinaryFile, ABareDocumentIs96Bytes) {
    DXF bare;
    // The mark of 64 bytes, a double of 8 and six counts of 4 make the 96.
    const std::string expected = Bytes().Mark(L"1.1").Add(1.0, 0, 0, 0, 0, 0, 0);
    EXPECT_THAT(Saved(bare), AllOf(SizeIs(96), expected));
    ASSERT_EQ(LoadDxb(&bare, path.c_str(), 1), 1);
    EXPECT_EQ(bare.m_nNumStyle, 0);
    EXPECT_EQ(bare.m_bMemDxf, 0);
    EXPECT_NE(bare.Add_STyle(L"A", L"txt", L"", 0, 1), nullptr);
    Modals().AnswerBox();
    EXPECT_EQ(SaveDxb(&bare, folder.Path(L"missing\\a.dxb").c_str()), 0);
    EXPECT_EQ(Modals().Last().text, L"生成文件" + folder.Path(L"missing\\a.dxb") + L"时发生错误 !");
}

TEST_F(BinaryFile, ReadsTheLegacyLayoutAndVersion) {
    Bytes file;
    // The older layout keeps the scale as a float, not a double. The negative count -5 must be
    // taken as no line types, not as a size.
    file.Mark(L"1.0").Add(2.5f, -5, 2, 0, 0);
    file.Text(L"0").Text(L"").Add(0, 7).Text(L"墙").Text(L"DASHED").Add(64, -3);
    file.Add(0, 2, 11, 3, std::uint16_t{1}, std::uint16_t{0}, 5, 1.f, 2.f, 3.f, 4.5f, 1.f);
    ASSERT_EQ(Load(file, 0), 1);
    EXPECT_EQ(drawing.m_dLTScale, 2.5);
    EXPECT_EQ(drawing.m_nNumLType, 0);
    EXPECT_STREQ(drawing.m_pLayer[0].m_szLType, L"");
    EXPECT_EQ(drawing.m_pLayer[1].m_nColor, -3);
    ASSERT_THAT(KindsIn(drawing.m_EntityList), ElementsAre(ENTITY_CIRCLE));
    const auto& circle = EntityAt<ACAD_CIRCLE>(drawing.m_EntityList, 0);
    EXPECT_STREQ(circle.m_szLayer, L"墙");
    EXPECT_EQ(circle.m_nColor, 5);
    EXPECT_EQ(circle.m_dRadius, 4.5);
}

TEST_F(BinaryFile, KeepsEveryStoredField) {
    Drawing source;
    FillSample(source);
    auto& hatch = EntityAt<ACAD_HATCH>(source.m_EntityList, 10);
    hatch.setPatLines(45.0, 0.0, 0.0, 1.0, 1.0, 0, CArray<double, double>());  // Leaves the stored count behind.
    // One edge of each kind, which makes the 4 that are counted after loading.
    for (const int kind : {0, 1, 2, 3}) hatch.m_Boundary.AddEdge(kind);
    AddLine(source, {1, 2}, {3, 4});
    ASSERT_EQ(Load(Saved(source)), 1);
    // The sample's entity 11, a wipeout, is not stored. The line added behind it moves up into its
    // place.
    ASSERT_THAT(KindsIn(drawing.m_EntityList), ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1));
    EXPECT_EQ(drawing.m_nDimBlockCount, 1);
    EXPECT_EQ(EntityAt<ACAD_HATCH>(drawing.m_EntityList, 10).m_Boundary.m_EdgeList.GetCount(), 4);

    // The DXF records are a witness that does not share the binary code. "BYLAYER" has no place in the table.
    for (int i = 0; i <= 10; ++i) {
        auto& original = EntityAt<ACAD_ENTITY>(source.m_EntityList, i);
        auto& loaded = EntityAt<ACAD_ENTITY>(drawing.m_EntityList, i);
        if (i != 1) CopyText(original.m_szLType, L"CONTINUOUS");
        // Handles are not kept in the file, so they are made equal before the records are
        // compared.
        loaded.m_nHandle = original.m_nHandle;
        EXPECT_EQ(Record(loaded, DxfForm::R2000), Record(original, DxfForm::R2000));
    }
    // Without the wipeout both documents hold the same, and must give the same bytes.
    source.DeleteEntity(&EntityAt<ACAD_WIPEOUT>(source.m_EntityList, 11));
    EXPECT_TRUE(Saved(drawing) == Saved(source));
}

TEST_F(BinaryFile, AForeignFileLeavesTheDocumentAlone) {
    AddLine(drawing, {0, 0}, {1, 1});
    // Nothing has been written to the path yet: a file that can't be opened is refused without a
    // box.
    EXPECT_EQ(LoadDxb(&drawing, path.c_str(), 1), 0);
    Modals().AnswerBox();
    EXPECT_EQ(Load(std::string(200, 'x')), 0);
    EXPECT_EQ(Modals().Last().text, L"DXB文件标志错误 !");
    EXPECT_EQ(Modals().Last().icon, UINT{MB_ICONERROR});
    EXPECT_EQ(drawing.m_EntityList.GetCount(), 1);

    // A host that checks a folder of files silences the sink.
    const std::size_t shown = Modals().Seen().size();
    G_bDispYDXX = 0;
    EXPECT_EQ(Load(std::string(200, 'x')), 0);
    // The flag is global, so it is set back for the tests that follow. The check above is an
    // EXPECT, which does not leave the test before this line.
    G_bDispYDXX = 1;
    EXPECT_EQ(Modals().Seen().size(), shown);
}

}  // namespace
