// The print window: the sheet on screen, and its paper and margins.
#include <corvane/display/resource_ids.h>
#include <corvane/drawing/document/builder/builder.h>
#include <corvane/drawing/document/pictures/picture.h>
#include <corvane/framework/core/numbers.h>
#include <corvane/framework/gdi/scoped.h>
#include <corvane/platform/windows/print_dxf_wnd.h>
#include <corvane/tables/bound/input_form.h>

#include <algorithm>
#include <cmath>

namespace {

// Sizes are in millimetres. A paper's index in Papers is also its number in the list of SetUpPage,
// so both must keep the same order.
struct Paper {
    const wchar_t* name;
    float width;
    float height;
};

constexpr Paper Papers[] = {
    {L"A4(210mm x 297mm)", 210, 297},
    {L"A4(297mm x 210mm)", 297, 210},
    {L"A3(297mm x 420mm)", 297, 420},
    {L"A3(420mm x 297mm)", 420, 297},
};

/// The first paper when none has the size.
int PaperIndexOf(const CFRect& page) {
    constexpr float Tolerance = 0.00001f;
    const Paper* const found = std::ranges::find_if(Papers, [&](const Paper& paper) {
        // Width and height are compared separately, so a sheet of 297 x 210 gives index 1, not the
        // upright A4 at 0.
        return std::abs(paper.width - page.Width()) < Tolerance && std::abs(paper.height - page.Height()) < Tolerance;
    });
    return found == std::end(Papers) ? 0 : static_cast<int>(found - Papers);
}

/// Draws a world rectangle with the selected pen and brush. Sides beyond the client area are drawn just outside it.
void DrawRectangle(CDC& dc, const CFCoor& view, const CFRect& rect, CRect client) {
    // The two extra pixels keep a cut side out of sight. In a client 800 wide, a sheet reaching to
    // 5000 is drawn to 802, so no false paper edge appears at the window's border.
    client.InflateRect(2, 2);
    CRect area = view.FPtoDP(rect);
    // World y points up and device y down, so top and bottom may come out swapped, and
    // IntersectRect needs them in order.
    area.NormalizeRect();
    if (CRect visible; visible.IntersectRect(&area, &client)) dc.Rectangle(&visible);
}

}  // namespace

BEGIN_MESSAGE_MAP(CPrintDxfWnd, CGraphWnd)
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_COMMAND(ID_DXFWND_PRINT, &CPrintDxfWnd::Print)
END_MESSAGE_MAP()

CPrintDxfWnd::CPrintDxfWnd() {
    // Assigned field by field, since a constructor that sorts would swap 25 and 15.
    m_rcMargin.minX = 25;
    m_rcMargin.minY = 10;
    m_rcMargin.maxX = 15;
    m_rcMargin.maxY = 10;
    m_bMenuPrint = 0;
    m_bMenuNewWnd = 0;
    m_bMenuLockScale = 1;
}

CPrintDxfWnd::~CPrintDxfWnd() {
    delete m_pMB;
}

/// Its width or height is negative where the margins overlap.
CFRect CPrintDxfWnd::AreaInsideMargins() const {
    CFRect area = m_rcPage;
    // Negative amounts move the sides inwards. An upright A4 sheet with the default margins leaves
    // x from 25 to 195 and y from 10 to 287.
    area.Inflect(-m_rcMargin.minX, -m_rcMargin.minY, -m_rcMargin.maxX, -m_rcMargin.maxY);
    return area;
}

void CPrintDxfWnd::SetUpPage() {
    // The form edits `entered`, a whole-number copy, while `stored` refers to the field of
    // m_rcMargin. `stored` must be declared first, because the initializer of `entered` reads it.
    struct Margin {
        const wchar_t* label;
        float& stored;
        int entered = Corvane::SaturatedInt(stored);
    };
    Margin margins[] = {
        {L"左边距(mm)", m_rcMargin.minX},
        {L"右边距(mm)", m_rcMargin.maxX},
        {L"上边距(mm)", m_rcMargin.maxY},
        {L"下边距(mm)", m_rcMargin.minY},
    };
    // The form is given a pointer into this vector, so it has to stay alive and unchanged until
    // DoInput returns.
    std::vector<CString> names;
    for (const Paper& paper : Papers) names.emplace_back(paper.name);
    int paper = PaperIndexOf(m_rcPage);

    CEasyInput form(100, 150);
    form.AddInt(L"纸张", &paper, static_cast<int>(names.size()), names.data());
    for (Margin& margin : margins) form.AddInt(margin.label, &margin.entered);
    // Nothing has been stored yet, so leaving here keeps the old page and margins. After a
    // confirmed input the margins are whole millimetres, even those that had a fraction.
    if (form.DoInput(L"页面设置", 1, 1, 0) != 1) return;

    m_rcPage = CFRect(0, 0, Papers[paper].width, Papers[paper].height);
    for (const Margin& margin : margins) margin.stored = static_cast<float>(margin.entered);
    UpdatePage();
}

CFRect CPrintDxfWnd::GetMaxRect() {
    // The sheet is included so that fitting the view shows all of it, even around a small drawing.
    return CGraphWnd::GetMaxRect() | m_rcPage;
}

void CPrintDxfWnd::AdditionalDrawBefore(CDC* pDC) {
    // The viewer fits its drawing only after this hook, too late for the sheet under it.
    if (!m_pSlide && !m_pMetaFile && (!m_bCanZoom || m_bFirstDraw)) DispAll();
    CGraphWnd::AdditionalDrawBefore(pDC);
    const COLORREF shadow = ::GetSysColor(COLOR_BTNSHADOW);
    CRect client;
    GetClientRect(&client);
    CBrush ground(shadow);
    pDC->FillRect(&client, &ground);
    DrawRectangle(*pDC, m_Coor, m_rcPage, client);
    if (m_bShowMargin) {
        // The frame follows the sheet, whose filled rectangle would otherwise cover it.
        const Corvane::ScopedPen pen(*pDC, PS_DASH, 1, shadow);
        DrawRectangle(*pDC, m_Coor, AreaInsideMargins(), client);
    }
}

void CPrintDxfWnd::AdditionalDrawAfter(CDC* pDC) {
    CGraphWnd::AdditionalDrawAfter(pDC);
    // Pictures come last and so lie over the components, in the same order as DrawSheet prints
    // them.
    DrawPictures(pDC, &m_Coor);
}

void CPrintDxfWnd::DrawPictures(CDC* pDC, CFCoor* pCoor) {
    for (CRoZiz* const picture : m_aryPic) {
        if (picture) picture->DrawXY(pDC, pCoor);
    }
}

void CPrintDxfWnd::OnLButtonDown(UINT nFlags, CPoint point) {
    if (m_nSelMode != SelNone && ClickPicks()) HitTest(point);
    // This goes straight to CAdvDxfWnd and skips CGraphWnd's handler; picking has been dealt with
    // above, under this window's own condition.
    CAdvDxfWnd::OnLButtonDown(nFlags, point);
}

void CPrintDxfWnd::OnLButtonDblClk(UINT nFlags, CPoint point) {
    if (m_nMouseOp == OpNone) {
        // Flags and position are stored before the owner is notified, so that it can read them
        // while handling the message.
        m_nFlags = nFlags;
        m_ptMouse = point;
        NotifyOwner(DXFW_LBUTTONDBLCLK, nFlags);
    }
    ComponentList hits;
    if (!m_bDragging) ComponentsAt(point, hits);
    if (!hits.IsEmpty()) {
        CFPoint place = m_Coor.DPtoFP(point);
        // Only the first component found gets the double click, even where several overlap.
        hits.GetHead()->OnLButtonDbClk(place);
        Invalidate();
    }
    Default();
}
