// Selecting by pick, window and polygon.
#include <tests/platform/view/drawing_fixture.h>

#include <random>

namespace Corvane::Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Selection = DrawingView;

// The part of a segment that lies in a convex, counter-clockwise polygon, from 0 to 1.
double ShareInside(const std::vector<CFPoint>& polygon, const CFPoint& a, const CFPoint& b) {
    // Clips the segment against one edge after another, narrowing the stretch from `enters` to
    // `leaves`. With the corners counter-clockwise, the inside is to the left of every edge, where
    // leftOf is positive.
    double enters = 0, leaves = 1;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const CFPoint &from = polygon[i], side = polygon[(i + 1) % polygon.size()] - from;
        const auto leftOf = [&](const CFPoint& p) {
            return double{side.x} * (p.y - from.y) - double{side.y} * (p.x - from.x);
        };
        const double atA = leftOf(a), atB = leftOf(b);
        // Both ends lie beyond the same edge, and in a convex polygon nothing between them can
        // then be inside.
        if (atA < 0 && atB < 0) return 0;
        // The crossing divides the segment in the ratio of the two distances: -1 at a and 3 at b
        // give 1/4. The signs differ here, so the divisor cannot be zero.
        if (atA < 0) enters = std::max(enters, atA / (atA - atB));
        if (atB < 0) leaves = std::min(leaves, atA / (atA - atB));
    }
    // A segment that passes a corner outside leaves before it enters, and the negative length
    // counts as none.
    return std::max(leaves - enters, 0.0);
}

TEST_F(Selection, WindowsAndPolygonsTakeWhatLiesWithinOrWhatTheyTouch) {
    struct Placed {
        CGouJian* component;
        CFPoint from, to;
    };
    // A fixed seed, so that a round that fails can be run again with the same numbers.
    std::mt19937 random(7);
    const auto between = [&](float low, float high) { return std::uniform_real_distribution(low, high)(random); };
    std::vector<Placed> segments;
    for (int i = 0; i < 300; ++i) {
        const CFPoint from{between(-500, 6500), between(-500, 4500)};
        const CFPoint to = from + CFPoint{between(-1500, 1500), between(-1500, 1500)};
        segments.push_back({AddSegment(from, to), from, to});
    }

    for (int round = 0; round < 24; ++round) {
        // The four combinations of window or polygon and within or touching take turns, six rounds
        // each.
        const bool byWindow = round % 2, within = round / 2 % 2;
        const CFPoint centre{between(2000, 4000), between(1500, 2500)};
        std::vector<CFPoint> polygon;
        view.Clearm_pSelectedList();
        Command(byWindow ? ID_SELECT_RECT : ID_SELECT_POLYGON);
        if (byWindow) {
            const CFPoint reach{between(500, 2500), between(-2000, 2000)};
            // The width of `reach` is positive and its height may have either sign, so the mode
            // depends on the horizontal direction alone: left to right takes what lies within,
            // right to left what is touched.
            ClickAt({within ? centre - reach : centre + reach, within ? centre + reach : centre - reach});
            const CFRect box(view.m_ptInput[0], view.m_ptInput[1]);
            // The corners are listed counter-clockwise, whichever way the window was opened.
            polygon = {box.Nearest(), {box.maxX, box.minY}, box.Furthest(), {box.minX, box.maxY}};
        } else {
            const CFPoint first = centre + CFPoint(between(800, 2200), 0);
            // Five corners on a circle, each turned by its number plus at most 0.6 of a fifth of a
            // circle. They therefore keep their order, and the polygon is convex as ShareInside
            // requires. Counter-clockwise asks for what lies within, clockwise for what is
            // touched.
            for (int corner = 0; corner < 5; ++corner)
                ClickAt({CFPoint(first).Rotate(centre, (within ? 1 : -1) * (corner + between(0, 0.6f)) * TwoPi / 5)});
            polygon = Entered();
            if (!within) std::ranges::reverse(polygon);
            RightClick();
        }

        std::vector<CGouJian*> expected;
        for (const auto& [component, from, to] : segments) {
            const double share = ShareInside(polygon, from, to);
            // Comparing with exactly 1 is sound: when neither end is outside an edge, both limits
            // keep their starting values and no division takes place.
            if (within ? share == 1 : share > 0) expected.push_back(component);
        }
        EXPECT_EQ(Selected(), expected) << "round " << round;
    }
}

TEST_F(Selection, ASmallPolygonFarFromTheOriginKeepsItsDirection) {
    for (int i = 0; i < 8; ++i) {
        // Near 5e6 the products of two coordinates are about 2.5e13, where neighbouring floats are
        // some two million apart. That is as much as twice the area of this polygon, so its
        // direction would be lost if it were worked out in floats from absolute coordinates.
        const CFPoint corner(5e6f + 3777.f * i, 5e6f + 1333.f * i);
        view.m_Coor.SetOrigin(corner + CFPoint(-1000, 5000));
        CGouJian* inside = AddSegment(corner + CFPoint(200, 200), corner + CFPoint(800, 800));
        // Starts inside and ends beyond the right edge. It would be selected too if the polygon
        // were taken for a clockwise one.
        AddSegment(corner + CFPoint(500, 100), corner + CFPoint(1500, 100));
        view.Clearm_pSelectedList();
        Command(ID_SELECT_POLYGON);
        ClickAt({corner, corner + CFPoint(1000, 0), corner + CFPoint(1000, 1000), corner + CFPoint(0, 1000)});
        RightClick();
        EXPECT_THAT(Selected(), ElementsAre(inside));
    }
}

TEST_F(Selection, APickTogglesTheFirstHitAndEmptySpaceOpensAWindow) {
    CGouJian* first = AddSegment({0, 0}, {2000, 0});
    CGouJian* second = AddSegment({1000, 0}, {3000, 0}, CDtView::NodeType);
    Command(ID_SELECT_PICK);
    // Both segments pass under this point, and the one added first is taken.
    ClickAt({{1500, 30}});
    EXPECT_THAT(Selected(), ElementsAre(first));
    EXPECT_EQ(first->get_m_byteStatus(), 1);

    // The first click hits nothing and opens a window, the second closes it from left to right
    // around both segments. Each is toggled, so the first goes out of the selection and the second
    // comes in.
    ClickAt({{-500, 500}, {3500, -500}});
    EXPECT_THAT(Selected(), ElementsAre(second));
    EXPECT_EQ(first->get_m_byteStatus(), 0);
    EXPECT_EQ(view.m_DrawType, DRAW_SELECT);

    Press(VK_ESCAPE);
    EXPECT_THAT(Selected(), IsEmpty());
    // With this filter the same pick passes over the member and takes the segment created with
    // NodeType.
    view.m_dwFilter = 1;
    ClickAt({{1500, 30}});
    EXPECT_THAT(Selected(), ElementsAre(second));
}

TEST_F(Selection, AComponentThatLeftTheContainerIsForgotten) {
    CGouJian* kept = AddSegment({0, 0}, {1000, 0});
    AddSegment({0, 1000}, {1000, 1000});
    Command(ID_SELECT_PICK);
    ClickAt({{500, 0}, {500, 1000}});
    // Takes the second segment back while it is still selected. Once it has been destroyed, the
    // selection may not follow its pointer.
    view.container.Undo(&view, &view.m_Coor);
    AddSegment({0, 2000}, {1000, 2000});  // This destroys the undone component.

    EXPECT_THAT(Selected(), ElementsAre(kept));
    view.container.DeleteGouJian(kept);
    // Drops the undo history after the deletion, so Escape has to clear a selection whose
    // component has left the container.
    view.container.UndoInit();
    Press(VK_ESCAPE);
    EXPECT_TRUE(view.m_pSelectedList->IsEmpty());
}

TEST_F(Selection, TheModeSavedLastIsRestoredEveryTime) {
    for (const UINT mode : {ID_SELECT_RECT, ID_SELECT_POLYGON}) {
        Command(mode);
        view.PushSelectENV();
    }
    // Saving does not stack: the polygon mode replaced the rectangle mode, and restoring does not
    // use it up. Picking is entered in between so that each restore has something to change.
    for (int pop = 0; pop < 2; ++pop) {
        Command(ID_SELECT_PICK);
        view.PopSelectENV();
        EXPECT_EQ(view.m_DrawType, DRAW_POLYGON);
    }
}

}  // namespace
}  // namespace Corvane::Testing
