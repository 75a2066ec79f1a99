// Block references and dimensions: placement, nesting and picking.
#include <tests/drawing/entities/entity_testing.h>

namespace Corvane::Testing {
namespace {

// The block's base point is the lower end of its line, so less the base point the slope runs from
// (0, 0) to (1, 1). The expected boxes below start from that.
class References : public testing::Test {
protected:
    References() { m_drawing.AddBlock(L"SLOPE", {1, 0, 0}).AddEntity(Line({1, 0, 0}, {2, 1, 0})); }

    Drawing m_drawing;
};

TEST_F(References, LessTheBasePointScaledTurnedMoved) {
    // The upper end (1, 1) is scaled to (2, 1), turned by 90 degrees to (-1, 2) and moved to (9,
    // 7). Another order of these steps would give another box.
    ACAD_INSERT& reference = m_drawing.Add(Reference(L"SLOPE", {10, 5, 0}, 2, 1, 90));
    EXPECT_THAT(reference.GetFRect(), RectNear({9, 5, 10, 7}));
    EXPECT_THAT(reference.GetFRect3D(PlanA, PlanB), RectNear({9, 5, 10, 7}));
    // A small box around (9.5, 6), the middle of the placed line, shows that picking uses the same
    // placement.
    EXPECT_EQ(reference.HitTest(CFRect(9.4f, 5.9f, 9.6f, 6.1f), 0, PlanA, PlanB), 1);
    // DXF names don't heed case.
    EXPECT_THAT(m_drawing.Add(Reference(L"Slope", {10, 5, 0})).GetFRect(), RectNear({10, 5, 11, 6}));
}

TEST_F(References, NestedOnesGetTheirOwnPlacementFirst) {
    // The slope turned by 45 degrees stands upright, which an uneven scale outside must not undo.
    m_drawing.AddBlock(L"UPRIGHT").AddEntity(Reference(L"SLOPE", {1, 0, 0}, 1, 1, 45));
    // The inner line stands at x = 1 from y = 0 to the square root of 2. The outer scale turns
    // this into x = -3 and twice that height above 10.
    EXPECT_THAT(m_drawing.Add(Reference(L"UPRIGHT", {0, 10, 0}, -3, 2)).GetFRect(),
                RectNear({-3, 10, -3, 10 + 2 * std::sqrt(2.0f)}));

    // A dimension shows the block it names, less that block's base point, and so nests like a
    // reference.
    auto dimension = std::make_unique<ACAD_DIMENSION>();
    CopyText(dimension->m_szBlockName, L"SLOPE");
    m_drawing.AddBlock(L"DIMENSIONED").AddEntity(std::move(dimension));
    EXPECT_THAT(m_drawing.Add(Reference(L"DIMENSIONED", {5, 5, 0}, 2, 2)).GetFRect(), RectNear({5, 5, 7, 7}));
}

TEST_F(References, TransferMovesWhatTheyShow) {
    // The cases include a sum of angles past 360, uneven scales on a turned reference and
    // mirrorings, which a reference must express through its own angle and scale factors.
    const struct {
        double rotation;
        Matrix turning, scale;
    } cases[] = {
        {350, Turning(30), Diagonal(1, 1)}, {90, Turning(0), Diagonal(2, 1)},    {30, Turning(60), Diagonal(2, -3)},
        {30, Turning(0), Diagonal(-2, 2)},  {30, Turning(10), Diagonal(-2, -2)}, {30, Diagonal(-1, 1), Diagonal(1, 1)},
    };
    for (const auto& [rotation, turning, scale] : cases) {
        ACAD_INSERT& reference = m_drawing.Add(Reference(L"SLOPE", {3, 4, 0}, 2, 1, rotation));
        // A plain line laid where the reference shows its slope, already scaled by 2 and 1. Both
        // then get the same transfer and have to stay together.
        const auto shown = Line({0, 0, 0}, {2, 1, 0});
        const double to[] = {3, 4, 0};
        shown->Transfer(Turning(rotation).data(), to, nullptr);

        Transfer(reference, turning, scale);
        Transfer(*shown, turning, scale);
        EXPECT_THAT(reference.GetFRect(), RectNear(shown->GetFRect())) << rotation << " by " << scale[0];
    }
}

TEST_F(References, AreInsideWhenAllThatCanBePickedIs) {
    ACAD_BLOCK& block = m_drawing.AddBlock(L"PAIR");
    ACAD_INSERT& reference = m_drawing.Add(Reference(L"PAIR"));
    const CFRect both(4, 4, 20, 20);
    const CFRect one(4, 4, 7, 7);
    EXPECT_EQ(reference.HitTest(both, 1, PlanA, PlanB), 0) << "an empty block";

    block.AddEntity(Line({5, 5, 0}, {6, 6, 0}));
    block.AddEntity(Line({15, 15, 0}, {16, 16, 0}));
    // A hatch without content cannot be picked. It must not keep the reference from being inside,
    // nor widen its box.
    block.AddEntity(std::make_unique<ACAD_HATCH>());
    EXPECT_EQ(reference.HitTest(both, 1, PlanA, PlanB), 1);
    // With 1 as the second argument everything that can be picked has to lie in the box; with 0
    // one line is enough.
    EXPECT_EQ(reference.HitTest(one, 1, PlanA, PlanB), 0);
    EXPECT_EQ(reference.HitTest(one, 0, PlanA, PlanB), 1);
    EXPECT_EQ(reference.HitTest(CFRect(30, 30, 40, 40), 0, PlanA, PlanB), 0);
    EXPECT_THAT(reference.GetFRect(), RectNear({5, 5, 16, 16}));
}

TEST_F(References, ABlockThatInsertsItselfShowsOnce) {
    m_drawing.FindBlock(L"SLOPE")->AddEntity(Reference(L"BACK", {50, 0, 0}));
    m_drawing.AddBlock(L"BACK").AddEntity(Reference(L"SLOPE"));
    // The inner SLOPE, reached again through BACK, is not entered a second time. Otherwise the box
    // would stretch to x = 50 and beyond, or the search would not end.
    EXPECT_THAT(m_drawing.Add(Reference(L"SLOPE")).GetFRect(), RectNear({0, 0, 1, 1}));
}

// Ten references on each of 40 levels make 10^40 paths. No block repeats along a path, so the
// guard against cycles does not help and the work itself has to be limited.
TEST_F(References, ExplosiveNestingEnds) {
    for (int level = 0; level < 40; ++level) {
        ACAD_BLOCK& block = m_drawing.AddBlock(std::to_wstring(level).c_str());
        for (int i = 0; i < 10; ++i) block.AddEntity(Reference(std::to_wstring(level + 1).c_str()));
    }
    EXPECT_THAT(m_drawing.Add(Reference(L"0")).GetFRect(), RectNear({}));
}

TEST_F(References, ABlocksCopyIsDeep) {
    ACAD_BLOCK copy;
    // The circle has to go when the block is assigned over.
    copy.AddEntity(std::make_unique<ACAD_CIRCLE>());
    const std::string record = Record(*m_drawing.FindBlock(L"SLOPE"), DxfForm::R12);
    copy = *m_drawing.FindBlock(L"SLOPE");
    m_drawing.ClearAllEntity();
    // Self-assignment must not free the entities before they are copied.
    copy = std::as_const(copy);
    EXPECT_EQ(Record(copy, DxfForm::R12), record);
}

}  // namespace
}  // namespace Corvane::Testing
