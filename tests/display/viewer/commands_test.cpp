// The viewer's menu, toolbar and file commands.
#include <corvane/drawing/document/pictures/metafile.h>
#include <corvane/drawing/document/pictures/slide.h>
#include <tests/display/viewer/red_box.h>
#include <tests/display/viewer_fixture.h>
#include <tests/support/files.h>
#include <tests/support/modal_driver.h>

using namespace Corvane::Testing;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class ViewerCommands : public ViewerFixture<CDxfWnd> {
protected:
    ViewerCommands() { AddBox(m_drawing, {0, 0, 100, 50}); }

    /// Opens the menu, chooses a command, and gives the commands that were offered.
    std::vector<UINT> UseMenu(UINT choice = 0) {
        Modals().AnswerMenu(choice);
        Mouse(WM_RBUTTONDOWN, {20, 20});
        PumpMessages();
        std::vector<UINT> commands;
        for (const MenuEntry& entry : Modals().Last().entries) commands.push_back(entry.id);
        return commands;
    }

    WorkFolder m_folder;
};

TEST_F(ViewerCommands, TheMenuOffersWhatTheSourceAndTheFlagsAllow) {
    EXPECT_THAT(UseMenu(ID_DXFWND_LOCK_SCALE),
                ElementsAre(32737, 32732, 32733, 32734, 32735, 32736, 0, 32731, 32797, 32788, 32758, 32796));
    EXPECT_EQ(Modals().Last().entries[10].text, L"锁定显示比例");
    m_viewer.m_b3D = 1;
    EXPECT_EQ(UseMenu()[5], 32757u);
    EXPECT_EQ(Modals().Last().entries[11].text, L"解除显示比例锁定");

    m_viewer.m_bCanZoom = 0;
    EXPECT_THAT(UseMenu(), ElementsAre(32737, 0, 32731, 32797, 32788, 32796));
    CQvSlide slide;
    m_viewer.m_pSlide = &slide;
    EXPECT_THAT(UseMenu(), ElementsAre(32737, 0, 32731, 32797, 32788));
    CQvMetaFile metafile;
    m_viewer.m_pMetaFile = &metafile;
    EXPECT_THAT(UseMenu(), ElementsAre(32737, 0, 32788));
}

TEST_F(ViewerCommands, TheToolbarSendsTheViewCommands) {
    CDxfWnd viewer;
    viewer.m_bCanZoom = viewer.m_bToolBar = 1;
    viewer.Create(CRect(0, 200, 400, 400), &m_host, 2);
    viewer.ShowWindow(SW_SHOW);
    PumpMessages();
    CRect button;
    viewer.m_wndToolBar.GetItemRect(3, &button);
    Click(viewer.m_wndToolBar, button.CenterPoint());
    EXPECT_EQ(viewer.m_nMouseOp, CDxfWnd::OpPan);
}

TEST_F(ViewerCommands, SavingAsksBeforeItReplacesTheFileOfTheFinalName) {
    m_folder.Write(L"PLAN.DXF", "earlier");
    for (const int answer : {IDNO, IDYES}) {
        Modals().AnswerFileDialog(m_folder.Path(L"plan"));
        Modals().AnswerBox(answer);
        Command(ID_DXFWND_SAVE_DXF);
        EXPECT_THAT(m_folder.Read(L"PLAN.DXF"), HasSubstr(answer == IDNO ? "earlier" : "SOLID"));
    }
    EXPECT_THAT(m_folder.Names(), ElementsAre(L"PLAN.DXF"));
}

TEST_F(ViewerCommands, ASlideIsSavedAsADrawingThatCtrlDoubleClickLoads) {
    CQvSlide slide;
    slide.Draw_Line(0, 0, 20, 10);
    m_viewer.m_pSlide = &slide;
    Modals().AnswerFileDialog(m_folder.Path(L"slide.dxf"));
    Command(ID_DXFWND_SAVE_DXF);

    m_viewer.m_pSlide = nullptr;
    Modals().AnswerFileDialog(m_folder.Path(L"SLIDE.DXF"));
    Mouse(WM_LBUTTONDBLCLK, {5, 5}, MK_CONTROL);
    EXPECT_THAT(m_drawing.GetFRect(), RectNear({0, 0, 20, 10}));
    EXPECT_NEAR(m_viewer.m_Coor.GetScale(), 100 / 10.2, 1e-4);
}

TEST_F(ViewerCommands, ThePictureIsSavedAsABitmapOnly) {
    PumpMessages();
    for (const wchar_t* name : {L"view", L"other.txt"}) {
        Modals().AnswerFileDialog(m_folder.Path(name));
        Command(ID_DXFWND_SAVE_PICTURE);
    }
    EXPECT_THAT(m_folder.Names(), ElementsAre(L"view.bmp"));
    PumpMessages();
    EXPECT_EQ(m_viewer.SavePic(m_folder.Path(L"view.png").c_str()), 1);

    for (const wchar_t* name : {L"view.bmp", L"view.png"}) {
        const RedBox box(m_folder.Path(name));
        EXPECT_EQ(box.width, 400);
        EXPECT_THAT(box.edges, testing::Pointwise(testing::DoubleNear(1), {102, 1, 298, 99}));
    }
}

}  // namespace
