// The advanced viewer: drawings under or over the main one.
#include <corvane/display/advanced/adv_dxf_wnd.h>
#include <corvane/display/viewer/child_windows.h>
#include <corvane/drawing/document/dxf.h>

using namespace Corvane;
using namespace Corvane::Display;

namespace {

// The slot array grows to reach the slot it is given, so this limit also bounds its size.
constexpr int LastSlot = 0xFFFF;

// Four zeros stand for having no extent. `GetMaxRect` leaves such a rectangle out, since merging
// it would pull in the origin: an extent from 100 to 200 would become one from 0 to 200.
bool IsNoExtent(const CFRect& extent) {
    return extent.minX == 0 && extent.minY == 0 && extent.maxX == 0 && extent.maxY == 0;
}

/// An empty drawing whose tables can take those of all the sources.
std::unique_ptr<DXF> NewDrawingWithRoomFor(const std::vector<DXF*>& sources) {
    auto drawing = std::make_unique<DXF>();
    // Adds the sources' record counts to the capacity that a new drawing already has: with a
    // capacity of 10 and sources of 3 and 4 records, 17. A name that several sources share is
    // counted for each of them, so the sum errs upwards.
    const auto room = [&](int DXF::*capacity, int DXF::*count) {
        int needed = (*drawing).*capacity;
        for (const DXF* source : sources) needed += source->*count;
        return needed;
    };
    drawing->Set_MaxNum_of_Tables(
        room(&DXF::m_nMaxLType, &DXF::m_nNumLType), room(&DXF::m_nMaxLayer, &DXF::m_nNumLayer),
        room(&DXF::m_nMaxStyle, &DXF::m_nNumStyle), room(&DXF::m_nMaxDimStyle, &DXF::m_nNumDimStyle));
    drawing->New_MemDxf();
    return drawing;
}

/// Drops the default records, which in a merge would win over the main drawing's own of the same names.
void MakeWayFor(const DXF& main, DXF& drawing) {
    // A table is emptied only if the main drawing has records of that kind. With 5 layers but no
    // styles in it, the default layers go and the default styles stay.
    for (int DXF::*count : {&DXF::m_nNumLType, &DXF::m_nNumLayer, &DXF::m_nNumStyle, &DXF::m_nNumDimStyle})
        if (main.*count > 0) drawing.*count = 0;
    drawing.m_dLTScale = main.m_dLTScale;
}

}  // namespace

// The drawing must outlive its place in the slot, as only the pointer is kept. A refused slot
// changes nothing.
int CAdvDxfWnd::SetDispDxf(DXF* pDxf, int slot) {
    if (slot < 0 || slot > LastSlot) return 0;
    m_aBakDxf.SetAtGrow(slot, pDxf);
    Invalidate_DxfRect(pDxf);
    return 1;
}

// Slot order is kept, so a drawing in a higher slot is painted over one in a lower slot.
std::vector<DXF*> CAdvDxfWnd::BackgroundDrawings() const {
    std::vector<DXF*> drawings;
    for (void* slot : m_aBakDxf)
        if (slot) drawings.push_back(static_cast<DXF*>(slot));
    return drawings;
}

void CAdvDxfWnd::AdditionalDrawBefore(CDC* pDC) {
    DrawBackgroundAt(BakUnder, pDC);
}

void CAdvDxfWnd::AdditionalDrawAfter(CDC* pDC) {
    DrawBackgroundAt(BakOver, pDC);
    // The repaint has covered the band. Were it still counted as on screen, the next
    // `MoveBandGrip` would draw the old image in XOR mode to erase it, and so bring it back.
    m_bRuberErased = 1;
}

void CAdvDxfWnd::DrawBackgroundAt(BakDxfPos position, CDC* pDC) {
    if (m_nBakDxfPos != position) return;
    if (m_nBakDxfAlpha < 1)
        DrawBakDxf(pDC);
    else
        DrawBakDxfBlend(pDC);
}

void CAdvDxfWnd::DrawBakDxf(CDC* pDC) {
    for (DXF* drawing : BackgroundDrawings()) DrawInView(pDC, *drawing, CRect(0, 0, 0, 0));
}

void CAdvDxfWnd::DrawBakDxfBlend(CDC* pDC) {
    const CRect client = ClientRectOf(*this);
    const int width = client.Width(), height = client.Height();
    MemoryDC layer(*pDC, client);
    if (!layer.IsValid()) return;
    // Where the drawings paint nothing, the picture is blended with itself.
    layer.BitBlt(0, 0, width, height, pDC, 0, 0, SRCCOPY);
    layer.SetBkColor(m_BackColor);
    DrawBakDxf(&layer);
    // The cast keeps the low byte: 128 gives about half opacity, while 256 gives 0, which leaves
    // the picture unchanged.
    const BLENDFUNCTION blend{AC_SRC_OVER, 0, static_cast<BYTE>(m_nBakDxfAlpha), 0};
    ::AlphaBlend(*pDC, 0, 0, width, height, layer, 0, 0, width, height, blend);
}

CFRect CAdvDxfWnd::GetMaxRect() {
    CFRect all = CDxfWnd::GetMaxRect();
    for (DXF* drawing : BackgroundDrawings()) {
        const CFRect extent = ExtentInView(*drawing);
        if (!IsNoExtent(extent)) all = IsNoExtent(all) ? extent : all | extent;
    }
    return all;
}

DXF* CAdvDxfWnd::NewCombinedDxf() {
    const std::unique_ptr<DXF> slide(CDxfWnd::NewCombinedDxf());
    DXF* const shown = slide ? slide.get() : m_pDxf;
    std::vector<DXF*> sources = BackgroundDrawings();
    // The shown drawing goes first because `MakeWayFor` treats the front one as the main drawing.
    // With nothing shown, the lowest filled slot takes that part; with no sources at all, the
    // result is an empty drawing. The caller owns it.
    if (shown) sources.insert(sources.begin(), shown);

    std::unique_ptr<DXF> combined = NewDrawingWithRoomFor(sources);
    if (!sources.empty()) MakeWayFor(*sources.front(), *combined);
    for (DXF* source : sources) combined->InsertDxf(source);
    return combined.release();
}
