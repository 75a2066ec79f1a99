// The component window: picking, grips, snapping and what it shows.
#include <corvane/platform/windows/graph_wnd.h>
#include <gmock/gmock.h>
#include <tests/platform/model/beam.h>
#include <tests/support/canvas.h>
#include <tests/support/files.h>
#include <tests/support/geometry_matchers.h>
#include <tests/support/host_window.h>
#include <tests/support/messages.h>

#include <corvane/framework/windows/window_dc.h>

#include <cwchar>

using namespace Corvane::Testing;

namespace {

/// A window in which one pixel is 10 world units, and (0, 3000) the top left corner.
class GraphWindow : public testing::Test {
protected:
    GraphWindow() {
        window.m_bCanZoom = 1;
        window.Create(CRect(0, 0, 400, 320), &host, 1);
        // At 0.1 pixels per unit with y pointing up, the beam's end (500, 1000) falls on pixel
        // (50, 200).
        window.m_Coor.Init({0, 3000}, 0.1f, 1);
        window.ShowWindow(SW_SHOW);
        beam = AddBeam(*window.GetContain(), L"梁", {500, 1000}, {2500, 1000});
        beam->m_pGouJianLayer->m_nColor = 5;
        PumpMessages();
    }

    CPoint At(float x, float y) const { return window.m_Coor.FP2toDP({x, y}); }
    int Selected() const { return window.m_pSelectedList->GetCount(); }

    /// Works the display's own pointer, as a user's hand does.
    void Pointer(CPoint place, const char* button = nullptr) {
        // The tool that moves the pointer works in screen coordinates; the point was passed by
        // value, so the caller's stays as it was.
        window.ClientToScreen(&place);
        std::vector<std::string> command{"xdotool", "mousemove", std::to_string(place.x), std::to_string(place.y)};
        // The button action, such as click or mousedown, goes into the same command after the
        // move, so it happens at the new place.
        if (button) command.insert(command.end(), {button, "1"});
        ASSERT_TRUE(Succeeded(RunOutside(command)));
    }

    std::vector<std::uint32_t> Screen() {
        Canvas copy(390, 310);
        CClientDC dc(&window);
        // Copies from the window's own device context, so ghosts left by drag drawing are seen as
        // well as regular painting.
        copy.BitBlt(0, 0, copy.Width(), copy.Height(), &dc, 0, 0, SRCCOPY);
        return {copy.Pixels().begin(), copy.Pixels().end()};
    }

    HostWindow host;
    CGraphWnd window;
    Beam* beam = nullptr;
};

}  // namespace

TEST_F(GraphWindow, AClickTogglesAllThatItTouchesAndEscClears) {
    Beam* const crossing = AddBeam(*window.GetContain(), L"0", {1500, 200}, {1500, 2000});
    // 40 units are 4 pixels, near enough to pick the beam; the 70 units tried below are 7 pixels
    // and miss.
    Click(window.m_hWnd, At(1000, 1040));
    EXPECT_EQ(beam->m_byteStatus, 1);
    EXPECT_EQ(window.HitTest(At(1000, 1070)), 0);
    // The lines cross here, so one hit toggles both: the selected beam is dropped and the crossing
    // one picked.
    EXPECT_EQ(window.HitTest(At(1500, 1000)), 1);
    EXPECT_EQ(beam->m_byteStatus, 0);
    ASSERT_EQ(Selected(), 1);
    EXPECT_EQ(window.m_pSelectedList->GetHead(), crossing);

    window.Char(VK_ESCAPE, 1, 0);
    EXPECT_EQ(Selected(), 0);
    EXPECT_EQ(crossing->m_byteStatus, 0);
}

TEST_F(GraphWindow, ThePointerDragsAGripOntoAGridNodeAsOneStep) {
    window.m_BeiJing.m_bShow = 1;
    // Three spans of 1 put nodes at 0, 1000, 2000 and 3000 units in each direction.
    window.m_BeiJing.m_strKuaX = window.m_BeiJing.m_strKuaY = L"1*3";
    window.m_nCatchMask = CGraphWnd::CatchGridNodes;
    Pointer(At(1200, 1000), "click");
    ASSERT_TRUE(PumpUntil([&] { return Selected() == 1; }));
    Pointer(At(2500, 1000), "mousedown");
    EXPECT_TRUE(PumpUntil([&] { return window.m_bDragJiaDian; }));
    // Two pixels from the node at (3000, 2000) on either axis, within reach of the snap.
    Pointer(At(3020, 1980));
    EXPECT_TRUE(PumpUntil([&] { return window.m_ptCatchTag == At(3000, 2000); }));
    Pointer(At(3000, 2000), "mouseup");
    // Pointer events arrive through the display in their own time, so each stage is waited for
    // before the next is sent.
    ASSERT_TRUE(PumpUntil([&] { return !window.m_bDragJiaDian; }));

    const DWORD id = beam->GetID();
    const auto* const reshaped = static_cast<Beam*>(window.FindGouJian(id));
    // The drag puts a reshaped copy with the same id in the beam's place and leaves the beam to
    // the history, hence the fresh lookup.
    ASSERT_NE(reshaped, beam);
    EXPECT_THAT(reshaped->ends[1], PointNear(CFPoint(3000, 2000)));
    EXPECT_EQ(reshaped->m_pGouJianLayer, window.GetContain()->FindLayer(L"梁"));
    ASSERT_EQ(Selected(), 1);
    EXPECT_EQ(window.m_pSelectedList->GetHead(), reshaped);

    window.Undo();
    // Undo brings back the original object itself, and the copy that was selected leaves the
    // selection with the container.
    EXPECT_EQ(window.FindGouJian(id), beam);
    EXPECT_THAT(beam->ends[1], PointNear(CFPoint(2500, 1000)));
    EXPECT_EQ(Selected(), 0);
}

TEST_F(GraphWindow, ARepaintDuringADragLeavesNoGhosts) {
    window.m_nCatchMask = CGouJian::CatchMiddles;
    window.TangleSel(beam);
    SendMouse(window.m_hWnd, WM_LBUTTONDOWN, At(2500, 1000));
    const auto moveTo = [&](float x, float y) {
        // Pending painting is done before the move, so each repaint happens in the middle of the
        // drag.
        window.UpdateWindow();
        SendMouse(window.m_hWnd, WM_MOUSEMOVE, At(x, y), MK_LBUTTON);
    };
    window.Invalidate();
    moveTo(2000, 2000);
    // The reference picture, taken where nothing is near enough to snap to.
    const auto expected = Screen();

    moveTo(1520, 1010);
    EXPECT_EQ(window.m_ptCatchTag, At(1500, 1000));
    // Makes sure that the snap did change the picture; otherwise the last comparison would prove
    // nothing.
    EXPECT_FALSE(Screen() == expected);
    const CRect corner(0, 0, 5, 5);
    // Only 5 by 5 pixels are repainted, so the drag's drawing elsewhere stays on the screen and
    // has to be removed by the next move itself.
    window.InvalidateRect(&corner);
    moveTo(2000, 2000);
    EXPECT_TRUE(Screen() == expected);
}

TEST_F(GraphWindow, WhatLeavesTheContainerLeavesSelectionAndDrag) {
    // Five ways out of the container: by pointer, through the selection, by undo, past the window
    // and by clearing everything.
    const std::function<void(Beam*)> removals[] = {
        [&](Beam* doomed) { window.DeleteGouJian(doomed); },
        [&](Beam*) { window.DeleteGouJian(window.m_pSelectedList); },
        [&](Beam*) { window.Undo(); },
        [&](Beam* doomed) { window.GetContain()->DeleteGouJian(doomed); },
        [&](Beam*) { window.ClearContian(); },
    };
    for (const auto& remove : removals) {
        // Gives the beam a step of its own, so the removal by undo takes back the beam and nothing
        // earlier.
        window.Start();
        Beam* const doomed = AddBeam(*window.GetContain(), L"0", {500, 2000}, {900, 2000});
        // The id is read now because the beam may be destroyed before the lookup at the end.
        const DWORD id = doomed->GetID();
        window.TangleSel(doomed);
        SendMouse(window.m_hWnd, WM_LBUTTONDOWN, At(900, 2000));
        ASSERT_TRUE(window.m_bDragJiaDian);
        remove(doomed);
        // Clearing the history lets go of the removed beam while the button is still down, so a
        // pointer kept by selection or drag would dangle when the button comes up.
        window.UndoInit();
        SendMouse(window.m_hWnd, WM_LBUTTONUP, At(900, 2000));
        EXPECT_EQ(window.FindGouJian(id), nullptr);
        EXPECT_EQ(Selected(), 0);
        EXPECT_EQ(window.m_pRuber, nullptr);
    }
}

TEST_F(GraphWindow, AnUndoneDeletionDrawsPicksAndSnapsAsBeforeInTheLayersPresentLook) {
    using Change = std::function<void(CGouJianLayer&)>;
    const Change nothing = [](CGouJianLayer&) {};
    const struct {
        const char* what;
        bool byId;  // The layer then leaves with its last component.
        Change change;
        COLORREF drawn;
        bool modelKept;
    } cases[] = {
        {"nothing", false, nothing, RGB(0, 0, 255), true},
        {"nothing, the layer left too", true, nothing, RGB(0, 0, 255), true},
        {"colour", false, [](CGouJianLayer& layer) { layer.m_nColor = 3; }, RGB(0, 255, 0), false},
        {"colour, the layer left too", true, [](CGouJianLayer& layer) { layer.m_nColor = 3; }, RGB(0, 255, 0), false},
        {"renamed 0", false, [](CGouJianLayer& layer) { std::wcscpy(layer.m_szLayerName, L"0"); }, RGB(255, 0, 0),
         false},
        {"linetype", true, [](CGouJianLayer& layer) { std::wcscpy(layer.m_szLineType, L"DASHED"); }, RGB(0, 0, 255),
         false},
        {"drawn anew while away in another colour", false,
         [&](CGouJianLayer& layer) {
             // The model is built in colour 3 and the layer then set back to 5. The layer looks as
             // it did at the deletion, yet the model is out of date, so comparing the layer's
             // colour alone would miss it.
             layer.m_nColor = 3;
             beam->ReGen();
             beam->GetDXF();
             layer.m_nColor = 5;
         },
         RGB(0, 0, 255), false},
    };
    window.m_nCatchMask = CGouJian::CatchMiddles;
    Beam* const probe = AddBeam(*window.GetContain(), L"0", {500, 2000}, {900, 2000});
    CGouJianLayer& layer = *beam->m_pGouJianLayer;
    window.Invalidate();
    window.UpdateWindow();
    const auto before = Screen();
    for (const auto& [what, byId, change, drawn, modelKept] : cases) {
        // Each case starts from the same name, linetype and colour, since the one before may have
        // changed them.
        std::wcscpy(layer.m_szLayerName, L"梁");
        std::wcscpy(layer.m_szLineType, L"CONTINUOUS");
        layer.m_nColor = 5;
        beam->m_strLayer = layer.m_szLayerName;
        beam->ReGen();
        window.Invalidate();
        window.UpdateWindow();
        // Counted after the repaint, so a later rise can only come from the undone deletion.
        const int drawings = beam->drawings;

        window.Start();
        // By id the layer leaves with its last beam; through the window the layer stays.
        byId ? window.GetContain()->DeleteGouJian(beam->GetID()) : window.DeleteGouJian(beam);
        // Changes the layer while only the history holds the beam.
        change(layer);
        window.Undo();
        window.UpdateWindow();
        EXPECT_EQ(beam->m_pGouJianLayer, &layer) << what;
        EXPECT_EQ(beam->drawings == drawings, modelKept) << what;
        // The point lies on the beam, and the mask keeps just the 24 colour bits.
        EXPECT_EQ(CClientDC(&window).GetPixel(At(1000, 1000)) & 0xFFFFFF, drawn) << what;
        EXPECT_TRUE(!modelKept || Screen() == before) << what;

        Click(window.m_hWnd, At(1000, 1040));
        EXPECT_EQ(beam->m_byteStatus, CGouJian::StatusSelected) << what;
        window.Char(VK_ESCAPE, 1, 0);
        // Dragging the probe's end near the restored beam's middle shows that snapping finds the
        // beam again.
        window.TangleSel(probe);
        SendMouse(window.m_hWnd, WM_LBUTTONDOWN, At(900, 2000));
        SendMouse(window.m_hWnd, WM_MOUSEMOVE, At(1520, 1010), MK_LBUTTON);
        EXPECT_EQ(window.m_ptCatchTag, At(1500, 1000)) << what;
        SendMouse(window.m_hWnd, WM_LBUTTONUP, At(1520, 1010));
        // Takes back the drag, which had replaced the probe by a copy, so the next case can use
        // the same probe.
        window.Undo();
        ASSERT_EQ(window.FindGouJian(probe->GetID()), probe);
    }
}

TEST_F(GraphWindow, SnapsWithinFivePixelsAndToANodeOnlyWhenItIsNearer) {
    window.m_BeiJing.m_bShow = 1;
    // Moves the nodes to x = 540 and 1540, clear of the beam's end at 500.
    window.m_BeiJing.m_fOrgX = 540;
    window.m_BeiJing.m_strKuaX = window.m_BeiJing.m_strKuaY = L"1*2";
    const struct {
        int mask;
        CFPoint from;
        CFPoint to;
    } cases[] = {
        {0, {510, 1000}, {510, 1000}}, {8, {1540, 2020}, {1540, 2000}}, {8, {1540, 2060}, {1540, 2060}},
        {9, {520, 1000}, {500, 1000}}, {9, {521, 1000}, {540, 1000}},   {2, {1490, 990, 7}, {1500, 1000, 7}},
    };
    // With mask 8, a node 20 units or 2 pixels away catches and one 60 units away does not. With
    // mask 9, the point 520 is 20 from both the beam's end and the node and goes to the end; 521
    // is 19 from the node and goes there. The last case keeps its z of 7.
    for (const auto& [mask, from, to] : cases) {
        window.m_nCatchMask = mask;
        CFPoint point = from;
        // The return value tells whether the point was moved.
        EXPECT_EQ(window.GetCatchPointAll(point), from.x != to.x || from.y != to.y) << from.x;
        EXPECT_THAT(point, PointNear(to));
    }
}

TEST_F(GraphWindow, ExtentAndExportUniteComponentsDrawingAndGrid) {
    DXF drawing;
    drawing.New_MemDxf();
    drawing.Write_Line(700, 700, 0, 800, 1500, 0, 1, L"0", L"1", L"BYLAYER");
    window.m_pDxf = &drawing;
    // The beam gives x from 500 to 2500 and the drawing's line y from 700 to 1500.
    EXPECT_THAT(window.GetMaxRect(), RectNear(CFRect(500, 700, 2500, 1500), 0.01));
    // One line comes from the drawing and one from the beam; the caller owns the combined drawing.
    EXPECT_EQ(std::unique_ptr<DXF>(window.NewCombinedDxf())->m_EntityList.GetCount(), 2);

    window.ClearContian();
    // An empty container adds nothing, not even the unit square that it reports on its own.
    EXPECT_THAT(window.GetMaxRect(), RectNear(CFRect(700, 700, 800, 1500), 0.01));
    window.m_BeiJing.m_bShow = 1;
    EXPECT_THAT(window.GetMaxRect(), RectNear(CFRect(0, 0, 5000, 5000), 0.01));
    // The drawing is local and dies before the fixture's window, which must not keep pointing at
    // it.
    window.m_pDxf = nullptr;
}
