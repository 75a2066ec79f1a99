// Drawing the grid lines and the cells.
#include <corvane/framework/gdi/scoped.h>
#include <corvane/framework/windows/window_queries.h>
#include <corvane/tables/grid/table_wnd.h>
#include <corvane/tables/pictures/bitmap_file.h>
#include <corvane/tables/pictures/painting.h>
#include <corvane/tables/pictures/picture.h>
#include <corvane/tables/popups/marked_text.h>

#include <algorithm>
#include <cstdlib>

using namespace Corvane::Tables;
using Corvane::ScopedDCState;

namespace {

constexpr int LeastDrawnWidth = 3;

COLORREF Brightened(COLORREF colour, int amount) {
    const auto channel = [&](int value) { return std::clamp(value + amount, 0, 255); };
    return RGB(channel(GetRValue(colour)), channel(GetGValue(colour)), channel(GetBValue(colour)));
}

void FillTriangle(CDC& dc, COLORREF colour, CPoint a, CPoint b, CPoint c) {
    const Corvane::ScopedBrush brush(dc, colour);
    const Corvane::ScopedPen pen(dc, PS_SOLID, 1, colour);
    const POINT corners[] = {a, b, c};
    dc.Polygon(corners, 3);
}

void DrawButtonFace(CDC& dc, const CRect& rect, bool pressed) {
    dc.FillSolidRect(rect, ::GetSysColor(COLOR_BTNFACE));
    dc.Draw3dRect(rect, pressed ? Black : White, pressed ? White : Black);
}

void DrawSelectionPointer(CDC& dc, const CRect& face) {
    const int half = face.Height() / 2;
    const CPoint tip(face.right - 5, face.top + half);
    const CPoint upper(tip.x - half, face.top + 5), lower(tip.x - half, face.bottom - 7);
    FillTriangle(dc, RGB(180, 180, 180), tip, upper, lower);
    DrawLines(dc, White, {tip, lower});
    DrawLines(dc, DarkGrey, {tip, upper, lower});
}

void DrawSelectionFrame(CDC& dc, CRect frame) {
    constexpr COLORREF Shade = RGB(50, 50, 50);
    frame.DeflateRect(1, 1);
    if (frame.Width() < LeastDrawnWidth) return;
    frame.DeflateRect(2, 1, 1, 1);
    const CPoint bottomLeft(frame.left, frame.bottom);
    DrawLines(dc, Shade, {frame.TopLeft(), bottomLeft});
    DrawLines(dc, White, {bottomLeft, frame.BottomRight(), {frame.right, frame.top}});
    DrawLines(dc, Shade, {{frame.right - 2, frame.top}, frame.TopLeft()});
}

void DrawInPlaceButton(CDC& dc, const CRect& cell) {
    CRect button = cell;
    button.DeflateRect(0, 2, 2, 1);
    button.left = button.right - button.Height();

    const ScopedDCState state(dc);
    dc.FillSolidRect(button, LightFace);
    dc.Draw3dRect(button, White, Grey);
    dc.SetTextColor(RGB(200, 200, 200));
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextAlign(TA_RIGHT | TA_TOP);
    dc.TextOut(button.right - 2, button.top, L" > ");
}

void DrawComboArrow(CDC& dc, const CRect& cell) {
    constexpr int MostHeight = 20;
    const int height = std::min(cell.Height(), MostHeight);
    const CRect box(cell.right - height + 2, cell.top + 2, cell.right - 2, cell.top + height - 1);
    DrawButtonFace(dc, box, false);
    FillTriangle(dc, Black, {box.left + 5, box.top + 7}, {box.right - 4, box.top + 7},
                 {box.left + box.Width() / 2, box.bottom - 6});
}

}  // namespace

CString GetNextLine(int& pos, const CString& text, CString& line) {
    const int length = text.GetLength();
    const int start = std::clamp(pos, 0, length);
    const int end = text.Find(L"\r\n", start);
    line = text.Mid(start, (end < 0 ? length : end) - start);
    pos = end < 0 ? length : end + 2;
    return line;
}

void CTableWnd::DrawTable(CDC* pDC) {
    // On paper a grid line is thinner than a screen pixel, and the faces of the cells would cover it.
    if (pDC->IsPrinting()) DrawContent(pDC);
    if (m_bDrawGrib) DrawGrib(pDC);
    if (!pDC->IsPrinting()) DrawContent(pDC);
    DrawTitle(pDC);
    if (m_bDrawBorder) DrawBorder(pDC);
}

void CTableWnd::DrawGrib(CDC* pDC) {
    const Corvane::ScopedPen pen(*pDC, PS_SOLID, 1, m_crGrib);
    const CRect client = ClientRectOf(*this);
    int left = m_nXOffset;
    for (int lie = 1; lie <= ColumnCount(); ++lie) {
        const int right = Corvane::WrappingSum(left, static_cast<int>(m_LieWidth[lie - 1]));
        pDC->MoveTo(right, client.top);
        pDC->LineTo(right, client.bottom);
        if (!m_LieShift.IsEmpty()) {
            for (const int y : {m_nTitleHeight, static_cast<int>(client.bottom) - 3}) {
                pDC->MoveTo(left, y);
                pDC->LineTo(right, y);
            }
            DrawRowLines(*pDC, left, right, m_nTitleHeight - (IsLieShifted(lie) ? m_nHangHeight / 2 : 0));
        }
        left = right;
    }
    if (m_LieShift.IsEmpty()) DrawRowLines(*pDC, 0, client.right, m_nTitleHeight);
}

void CTableWnd::DrawRowLines(CDC& dc, int left, int right, int top) {
    if (m_nHangHeight <= 0) return;
    const int bottom = ClientRectOf(*this).bottom;
    for (long long y = top; y <= bottom; y += m_nHangHeight) {
        dc.MoveTo(left, static_cast<int>(y));
        dc.LineTo(right, static_cast<int>(y));
    }
}

// Rows out of sight are asked for their texts too: a cell-bound table renews its states then.
void CTableWnd::DrawContent(CDC* pDC) {
    for (int hang = 1; hang <= m_nHangNum; ++hang) {
        for (int lie = 1; lie <= ColumnCount(); ++lie) DrawACell(pDC, hang, lie, GetHangLieString(hang, lie));
    }
}

void CTableWnd::DrawACell(CDC* pDC, int hang, int lie, CString text) {
    if (!VisibleHang(hang) || !VisibleLie(lie) || HangsBelowTable(hang, lie)) return;
    const COLORREF background = GetHangLieBkColor(hang, lie);
    CRect face = CellRect(hang, lie);
    face.DeflateRect(1, 2, 0, 0);
    if (face.Width() < LeastDrawnWidth) return;

    const ScopedDCState state(*pDC);
    pDC->IntersectClipRect(face);
    DrawCellBackground(*pDC, face, background);
    if (ShowsSelectionMark(hang, lie)) DrawSelectionPointer(*pDC, face);
    DrawCellContent(*pDC, hang, lie, text);
}

void CTableWnd::DrawCellBackground(CDC& dc, const CRect& face, COLORREF colour) {
    constexpr int HeaderContrast = 10;
    const COLORREF buttonFace = ::GetSysColor(COLOR_BTNFACE);
    if (colour == m_crFirstLieBk) {
        FillHeaderGradient(dc, face, Brightened(buttonFace, -HeaderContrast), Brightened(buttonFace, HeaderContrast));
    } else {
        dc.FillSolidRect(face, colour == m_crReadOnlyBk ? buttonFace : colour);
    }
}

bool CTableWnd::ShowsSelectionMark(int hang, int lie) const {
    return m_bShowSelTag && m_nHangNum > 1 && lie == 1 && std::ranges::count(m_arSelHang, hang) > 0;
}

void CTableWnd::DrawCellContent(CDC& dc, int hang, int lie, const CString& text) {
    if (UseCombo(hang, lie)) {
        const auto* const combo = dynamic_cast<CTabCombo*>(GetComboPtr(hang, lie));
        if (!combo || !combo->m_bBmpCombo) {
            CenterText(&dc, hang, lie, text);
        } else if (const int entry = GetComboCurSel(hang, lie, text); entry >= 0 && entry < combo->GetCount()) {
            CenterImage(&dc, hang, lie, static_cast<UINT>(combo->GetItemData(entry)));
        }
        return;
    }

    if (IsButton(hang, lie) && m_bCellButton && GetButtonID(hang, lie) > 0) DrawInPlaceButton(dc, CellRect(hang, lie));
    const int uncheckedImage = GetCheckImage(hang, lie, 0);
    if (!IsCheck(hang, lie) || uncheckedImage == 0) {
        CenterText(&dc, hang, lie, text);
        return;
    }
    const int image = GetCheckImage(hang, lie, GetCheckValue(hang, lie));
    CenterImage(&dc, hang, lie, image != 0 ? image : uncheckedImage);
    if (image == 0) DrawSelectTag(&dc, hang, lie);
}

void CTableWnd::CenterText(CDC* pDC, int hang, int lie, CString text) {
    const CRect cell = CellRect(hang, lie);
    if (cell.Width() < LeastDrawnWidth || hang < 1 || hang > m_nHangNum) return;
    if (cell.top < 0 || cell.top > m_nTableHeight) return;

    const ScopedDCState state(*pDC);
    if (IsPushButton(hang, lie)) {
        CRect button = cell;
        button.DeflateRect(4, 2, 4, 1);
        DrawButtonFace(*pDC, button, m_bBtnDown && m_nBtnHang == hang && m_nBtnLie == lie);
    }
    DrawCellText(*pDC, hang, lie, text);
    if (ShowsSelectionMark(hang, lie)) DrawSelectionFrame(*pDC, cell);
    if (UseCombo(hang, lie) && CanEdit(hang, lie)) DrawComboArrow(*pDC, cell);
}

void CTableWnd::DrawCellText(CDC& dc, int hang, int lie, const CString& text) {
    const CRect cell = CellRect(hang, lie);
    const bool check = IsCheck(hang, lie), severalLines = IsMutiLine(hang, lie);
    const bool centred = check || text == Corvane::NotApplicable || IsPushButton(hang, lie);
    const int lineHeight = std::abs(m_logFont.lfHeight);
    const int x = centred ? cell.CenterPoint().x : cell.left + 5;
    const int y = cell.CenterPoint().y - lineHeight / 2 + 1;
    const COLORREF colour = GetHangLieTextColor(hang, lie);

    dc.SetTextAlign(TA_TOP | (centred ? TA_CENTER : TA_LEFT));
    if (!severalLines && !centred && IsTextEscape(hang, lie)) {
        Draw_Text_Ext(&dc, x, y, text, colour, m_logFont, 1);
        return;
    }

    LOGFONTW description = m_logFont;
    if (check && !severalLines) description.lfWeight = FW_MEDIUM;
    CFont font;
    font.CreateFontIndirect(&description);
    const Corvane::ScopedSelection selection(dc, font);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(colour);
    if (!severalLines) {
        dc.TextOut(x, y, text);
        return;
    }
    CString line;
    for (int pos = 0, top = cell.top + 3; pos < text.GetLength(); top += lineHeight) {
        dc.TextOut(x, top, GetNextLine(pos, text, line));
    }
}

void CTableWnd::CenterImage(CDC* pDC, int hang, int lie, UINT id) {
    const int fileIndex = -1 - static_cast<int>(id);
    if (fileIndex < 0) {
        Picture(id).CopyIntoCell(*pDC, CellRect(hang, lie));
    } else if (fileIndex < m_arBmpFile.GetSize()) {
        DrawBMP(m_arBmpFile[fileIndex], pDC, CellRect(hang, lie));
    }
}

void CTableWnd::DrawSelectTag(CDC* pDC, int hang, int lie) {
    CRect r = CellRect(hang, lie);
    r.DeflateRect(2, 2);
    DrawLines(*pDC, Red, {r.TopLeft(), {r.left, r.bottom}, r.BottomRight(), {r.right, r.top}, r.TopLeft()}, 3);
}

void CTableWnd::DrawBmpTitle(CDC* pDC, UINT nBitmapID) {
    Picture(nBitmapID).CopyTo(*pDC, CRect(CPoint(), m_rcContent.Size()), {-m_nXOffset, 0});
}
