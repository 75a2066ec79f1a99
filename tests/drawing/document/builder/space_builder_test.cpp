// The builder of drawings in space.
#include <corvane/drawing/document/builder/builder.h>
#include <tests/support/entities.h>
#include <tests/support/geometry_matchers.h>

using namespace Corvane;
using namespace Corvane::Testing;

// Sends points, texts and polylines of a drawing in space through its matrix, scale and shift,
// then checks that popping the snapshot restores the plain placement.
TEST(SpaceBuilder, PlacesEntitiesByItsTransformUntilItIsPopped) {
    const std::unique_ptr<CDXF_3D> s(NewMem3DDxf());
    s->Push_ENV();
    std::ranges::copy(std::array{0, -1, 0, 1, 0, 0, 0, 0, 1}, s->m_fMatrix);
    s->m_fScale = 2;
    s->m_fShiftX = 10;
    s->m_fRotate = 30;
    s->SetCurColor(3);
    // The matrix turns (1, 0, 0) into (0, 1, 0), scale 2 makes it (0, 2, 0), and the shift gives
    // (10, 2, 0). The rotation of 30 does not enter.
    s->MoveTo(1, 0, 0);
    s->LineTo_Relative(-1, 1, 4);
    const ACAD_LINE& line = *EntitiesOf<ACAD_LINE>(*s).at(0);
    EXPECT_THAT(line.m_ptStart, PointNear({10, 2, 0}));
    EXPECT_THAT(line.m_ptEnd, PointNear({8, 0, 8}));
    EXPECT_EQ(line.m_nColor, 3);

    // A text adds the rotation to its own, 10 + 30 = 40, while its height of 5 is not scaled.
    s->Draw_Text(0, 0, 0, 5, 10, L"a");
    const ACAD_TEXT& text = *EntitiesOf<ACAD_TEXT>(*s).at(0);
    EXPECT_EQ(std::pair(text.m_dHeight, text.m_dRotation), std::pair(5.0, 40.0));

    float x[] = {0, 1}, y[] = {0, 0}, z[] = {0, 0}, widths[] = {1, 1};
    // The caller's arrays are overwritten with the transformed points and scaled widths, so they
    // cannot be passed again as they are.
    s->Draw_Pline(2, x, y, z, nullptr, 0, widths, widths, 1);
    EXPECT_EQ(std::pair(y[1], widths[1]), std::pair(2.0f, 2.0f));

    EXPECT_EQ(s->Pop_ENV(), 1);
    EXPECT_EQ(s->Pop_ENV(), 0);
    s->Draw_PArc(0, 0, 0, 1, 0, 90, 0, 0);
    EXPECT_THAT(EntitiesOf<ACAD_POLYLINE>(*s).at(1)->GetFRect(), RectNear({0, 0, 1, 1}));
}
