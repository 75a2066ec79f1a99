// Components, layers and the rubber-band shapes, without a window.
#include <corvane/display/components/rubber_bands.h>
#include <corvane/drawing/document/builder/space_builder.h>
#include <corvane/foundation/files/file_handle.h>
#include <corvane/geometry/shapes/coor.h>
#include <gmock/gmock.h>
#include <tests/support/canvas.h>
#include <tests/support/files.h>
#include <tests/support/geometry_matchers.h>

#include <functional>
#include <memory>

using namespace Corvane::Testing;
using testing::ElementsAre;

namespace {

constexpr wchar_t ByLayer[] = L"BYLAYER";

class Figure : public CGouJian {
public:
    explicit Figure(std::function<void(CDXF_3D&)> draw) : m_draw(std::move(draw)) {}

    int DrawDXF(CDXF_3D* builder) override {
        ++m_timesBuilt;
        builder->SetCurColor(1);
        UseLayerColor(builder);
        m_draw(*builder);
        return 1;
    }
    CGouJian* Clone() const override { return new Figure(*this); }
    int GetJiaDian(CArray<CFPoint>& points) override { return points.Append(m_grips); }

    std::vector<CFPoint> CatchPoints(unsigned int mask) {
        CArray<CFPoint> points;
        GetCatchPoint(mask, points);
        return {points.begin(), points.end()};
    }

    std::function<void(CDXF_3D&)> m_draw;
    CArray<CFPoint> m_grips;
    int m_timesBuilt = 0;
};

void DrawBar(CDXF_3D& builder) {
    builder.Draw_Line(10, -10, 0, 40, -10, 0);
}

TEST(Component, BuildsOneModelForEachStatusUntilItIsRegenerated) {
    Figure figure(DrawBar);
    for (const int status : {0, 1, 0, 1}) {
        figure.set_m_byteStatus(static_cast<unsigned char>(status));
        figure.GetDXF();
    }
    EXPECT_EQ(figure.m_timesBuilt, 2);
    figure.ReGen();
    figure.GetDXF();
    EXPECT_EQ(figure.m_timesBuilt, 3);
    figure.set_m_byteStatus(2);
    CFCoor plan;
    EXPECT_EQ(figure.GetDXF(), nullptr);
    EXPECT_EQ(figure.HitTest(CFRect(0, -20, 50, 0), 0, &plan), 0);
}

TEST(Component, EachModelHasTheDefaultTablesAsItsOwn) {
    const auto dashedBeam = [](CDXF_3D& builder) {
        ASSERT_NE(builder.Add_Layer(L"BEAM", 3, L"DASHDOT"), nullptr);
        builder.SetCurLayer(L"BEAM");
        builder.SetCurLType(L"DASHED");
        DrawBar(builder);
    };
    Figure changed(DrawBar), beam(dashedBeam), later(DrawBar);
    DXF& model = *changed.GetDXF();
    model.FindLayer(L"0")->m_nColor = 3;
    model.Modifi_STyle(L"HZ", L"HZ", L"simplex", L"", 2, 1);
    model.FindLType(L"DOT")->m_dScale = 5;
    changed.set_m_byteStatus(CGouJian::StatusSelected);

    for (DXF* other : {beam.GetDXF(), later.GetDXF(), changed.GetDXF()}) {
        ASSERT_NE(other, &model);
        EXPECT_EQ(other->m_EntityList.GetCount(), 1);
        EXPECT_EQ(other->FindLayer(L"0")->m_nColor, 7);
        EXPECT_STREQ(other->FindStyle(L"HZ")->m_szFontFile, L"txt");
        EXPECT_EQ(other->FindStyle(L"HZ")->m_dWidthFactor, 0.75f);
        EXPECT_EQ(other->FindLType(L"DOT")->m_dScale, 1);
        for (const wchar_t* name : {L"CONTINUOUS", L"DASHED", L"DOT", L"DASHDOT"})
            EXPECT_NE(other->FindLType(name), nullptr);
    }
    EXPECT_EQ(beam.GetDXF()->FindLayer(L"BEAM")->m_nColor, 3);
    EXPECT_EQ(later.GetDXF()->FindLayer(L"BEAM"), nullptr);
    EXPECT_EQ(model.FindLayer(L"0")->m_nColor, 3);
    EXPECT_STREQ(model.FindStyle(L"HZ")->m_szFontFile, L"simplex");
    EXPECT_EQ(model.FindLType(L"DOT")->m_dScale, 5);
}

TEST(Component, BuildsAnotherModelInsideItsOwnWithoutLosingItsPen) {
    Figure inner([](CDXF_3D& builder) {
        builder.SetCurColor(5);
        DrawBar(builder);
    });
    Figure outer([&](CDXF_3D& builder) {
        builder.SetCurColor(3);
        builder.SetCurLType(L"DASHED");
        ASSERT_NE(inner.GetDXF(), nullptr);
        DrawBar(builder);
    });
    const auto firstLine = [](CGouJian& figure) {
        return static_cast<Corvane::ACAD_ENTITY*>(figure.GetDXF()->m_EntityList.GetHead());
    };
    EXPECT_EQ(firstLine(outer)->m_nColor, 3);
    EXPECT_STREQ(firstLine(outer)->m_szLType, L"DASHED");
    EXPECT_EQ(firstLine(inner)->m_nColor, 5);
    EXPECT_STREQ(firstLine(inner)->m_szLType, ByLayer);
}

TEST(Component, TakesColourAndVisibilityFromItsLayer) {
    CGouJianLayer layer;
    layer.m_nColor = 3;
    Figure figure(DrawBar);
    figure.m_pGouJianLayer = &layer;
    CFCoor plan;
    const auto drawnColour = [&] {
        Canvas canvas(50, 20);
        figure.ReGen();
        figure.Draw(&canvas, &plan);
        return canvas.At(20, 10);
    };
    EXPECT_EQ(drawnColour(), Red);
    layer.m_szLayerName[0] = L'A';
    EXPECT_EQ(drawnColour(), Green);
    EXPECT_EQ(figure.HitTest(CFRect(0, -20, 20, 0), 0, &plan), 1);
    EXPECT_EQ(figure.HitTest(CFRect(0, -20, 20, 0), 1, &plan), 0);
    EXPECT_EQ(layer.HitTest(CFRect(-9, -9, 9, 9), 1, &plan), 0) << "an empty model";

    layer.m_bVisible = 0;
    EXPECT_EQ(drawnColour(), White);
    EXPECT_EQ(figure.HitTest(CFRect(0, -20, 20, 0), 0, &plan), 0);
    EXPECT_THAT(figure.CatchPoints(7), testing::IsEmpty());
}

TEST(Component, GripsAreProjectedAndHitOnlyWhileSelected) {
    Figure figure(DrawBar);
    figure.m_grips.Add({20, -10, 7});
    CFCoor plan, elevation;
    elevation.m_fAngle2 = 0;
    EXPECT_THAT(figure.GetFrect(&elevation), RectNear({10, 0, 40, 7}));
    EXPECT_EQ(figure.HitTestJiaDian({20, 10}, &plan), -1);
    figure.set_m_byteStatus(1);
    EXPECT_EQ(figure.HitTestJiaDian({23, 13}, &plan), 0);
    EXPECT_EQ(figure.HitTestJiaDian({17, 10}, &plan), -1);
}

TEST(CatchPoints, OfLinesArcsAndSolids) {
    EXPECT_THAT(Figure(DrawBar).CatchPoints(7),
                ElementsAre(PointNear({10, -10}), PointNear({40, -10}), PointNear({25, -10}), PointNear({20, -10}),
                            PointNear({30, -10})));
    Figure arc([](CDXF_3D& builder) { builder.Draw_Arc(5, 0, 0, 2, 270, 90); });
    EXPECT_THAT(arc.CatchPoints(3),
                ElementsAre(PointNear({5, 0}), PointNear({5, -2}), PointNear({5, 2}), PointNear({7, 0})));
    Figure solid([](DXF& model) { model.Write_Solid(0, 0, 0, 2, 0, 0, 0, 2, 0, 2, 2, 0, L"0", ByLayer, ByLayer); });
    EXPECT_THAT(solid.CatchPoints(2),
                ElementsAre(PointNear({1, 0}), PointNear({2, 1}), PointNear({1, 2}), PointNear({0, 1})));
}

TEST(CatchPoints, FollowTheBulgeAndTheClosingSegment) {
    for (const float bulge : {0.5f, -0.5f, 2.0f, -1.0f}) {
        Figure figure([&](DXF& model) {
            const float x[] = {0, 2}, y[] = {0, 0}, bulges[] = {bulge, 0};
            model.Write_Pline(2, x, y, nullptr, bulges, 1, nullptr, nullptr, 1, L"0", ByLayer, ByLayer);
        });
        EXPECT_THAT(figure.CatchPoints(2), ElementsAre(PointNear({1, -bulge}), PointNear({1, 0}))) << bulge;
    }
}

TEST(LayerRecord, HasFixedBytesAndSurvivesDamage) {
    const WorkFolder folder;
    const auto open = [&](const wchar_t* mode) {
        return Corvane::FileHandle(_wfopen(folder.Path(L"a").c_str(), mode));
    };
    CGouJianLayer layer;
    layer.set_m_dwGouJianID(2);
    layer.set_Gjlx(CGouJianLayer::Type);
    layer.m_dwGouJianNO = 3;
    layer.m_nColor = 5;
    std::wcscpy(layer.m_szLineType, L"X");  // The rest of "CONTINUOUS" stays behind it.
    ASSERT_EQ(layer.SaveData(open(L"wb").get()), 1);
    using namespace std::string_literals;
    const std::string head = "\2\0\0\x99\3\0\0\0\0\1\0\0\0"s + "0\0"s;
    const std::string tail = "\5\0\0\0\1\0\0\0X"s + std::string(59, 0);
    EXPECT_EQ(folder.Read(L"a"), head + "0" + std::string(59, 0) + tail);
    EXPECT_EQ(layer.SaveData(open(L"rb").get()), 0);

    folder.Write(L"a", head + std::string(60, 'n') + tail);
    CGouJianLayer loaded;
    {
        const auto file = open(L"rb");
        EXPECT_EQ(GetNextGouJianType(file.get()), 153);
        EXPECT_EQ(loaded.LoadData(file.get()), 1);
        EXPECT_EQ(GetNextGouJianType(file.get()), 0);
    }
    EXPECT_EQ(std::wcslen(loaded.m_szLayerName), 29u);
    EXPECT_EQ(loaded.GetID(), layer.GetID());
    EXPECT_EQ(loaded.m_nColor, 5);
    folder.Write(L"a", head + "short");
    EXPECT_EQ(loaded.LoadData(open(L"rb").get()), 0);
}

TEST(Component, ACopyLiesOnTheCurrentLayerWithoutModels) {
    CGouJianLayer layer;
    CLineRuber line;
    line.m_dwGouJianID = 9;
    line.m_strLayer = L"A";
    line.m_pGouJianLayer = &layer;
    line.GetDXF();
    G_strCurLayer = L"B";
    const std::unique_ptr<CGouJian> copy(line.Clone());
    G_strCurLayer = L"0";
    EXPECT_EQ(copy->GetID(), 9u);
    EXPECT_STREQ(copy->m_strLayer, L"B");
    EXPECT_TRUE(!copy->m_pGouJianLayer && !copy->m_pDxfNormal);
}

TEST(RubberBands, GrowByClicksAndCloneAsTheirOwnKind) {
    CPolyRuber polygon;
    CLinesRuber lines;
    CArcRuber arc;
    const struct {
        CPolyRuber& band;
        int lastIndex, entities;
    } cases[] = {{polygon, 3, 4}, {lines, 3, 3}, {arc, 2, 3}};
    for (const auto& [band, lastIndex, entities] : cases) {
        int index = -1;
        for (CFPoint point : {CFPoint(0, 0), {4, 0}, {0.0005f, 0}, {0, 4}, {-4, 4}}) index = band.OnLButtonDown(point);
        EXPECT_EQ(index, lastIndex);
        const std::unique_ptr<CGouJian> copy(band.Clone());
        EXPECT_EQ(typeid(*copy), typeid(band));
        EXPECT_EQ(copy->GetDXF()->m_EntityList.GetCount(), entities);
    }
    polygon.m_aPoint.SetSize(2);
    EXPECT_EQ(polygon.GetDXF()->m_EntityList.GetCount(), 1) << "a segment drawn twice would erase itself";
}

}  // namespace
