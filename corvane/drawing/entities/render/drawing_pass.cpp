// One run over the entities of a drawing, and the pens that it shares among them.
#include <corvane/drawing/entities/render/drawing_pass.h>

namespace Corvane {
namespace {

DrawingPass* g_pInnermostPass = nullptr;
std::uint64_t g_nPassCount = 0;

/// Whether the context's own pen, one pixel wide, draws the same as a pen of width 1.
bool IsPlainRaster(const CDC& dc) {
    return !dc.IsPrinting() && dc.m_hDC == dc.m_hAttribDC && GetObjectType(dc.m_hDC) != OBJ_ENHMETADC &&
           dc.GetMapMode() == MM_TEXT && GetGraphicsMode(dc.m_hDC) == GM_COMPATIBLE;
}

}  // namespace

DrawingPass::DrawingPass(CDC* dc)
    : m_pDC(dc), m_pOuter(g_pInnermostPass), m_outerState(G_SafeDC), m_nNumber(++g_nPassCount) {
    g_pInnermostPass = this;
    G_SafeDC.m_pDC = dc;
    if (m_pOuter) G_SafeDC.m_nPenStyle = PS_SOLID;
    // A metafile does not tell its pen, so there each one is put back at once.
    if (!dc || dc->IsMetaFile()) return;
    m_hIdlePen = m_hFirstPen = GetCurrentObject(*dc, OBJ_PEN);
    if (!IsPlainRaster(*dc)) return;
    m_hColourPen = GetStockObject(DC_PEN);
    m_nFirstColour = GetDCPenColor(*dc);
}

DrawingPass::~DrawingPass() {
    RestorePen();
    g_pInnermostPass = m_pOuter;
    if (m_pOuter) G_SafeDC = m_outerState;
}

void DrawingPass::RestorePen() {
    // Unconditionally, since restoring a saved state may have brought back a pen of the pass.
    if (m_hFirstPen) m_pDC->SelectObject(m_hIdlePen = m_hFirstPen);
    if (m_hColourPen) SetDCPenColor(*m_pDC, m_nFirstColour);
    RestoreFont();
}

void DrawingPass::RestoreFont() {
    if (m_hKeptFont) m_pDC->SelectObject(m_hFirstFont);
    m_hKeptFont = nullptr;
}

bool DrawingPass::KeepFont(HDC dc, HGDIOBJ font) {
    DrawingPass* const pass = g_pInnermostPass;
    // Only where the pass knows the context's objects, which a metafile doesn't tell.
    if (!pass || !pass->m_hFirstPen || pass->m_pDC->m_hDC != dc || !font) return false;
    // Restoring a saved state may have brought back another font, so the context is asked.
    if (GetCurrentObject(dc, OBJ_FONT) != font) {
        const HGDIOBJ previous = SelectObject(dc, font);
        if (!previous) return false;
        if (!pass->m_hKeptFont) pass->m_hFirstFont = previous;
    }
    pass->m_hKeptFont = font;
    return true;
}

void DrawingPass::ReleaseFont(HGDIOBJ font) {
    for (DrawingPass* pass = g_pInnermostPass; pass; pass = pass->m_pOuter)
        if (pass->m_hKeptFont == font) pass->RestoreFont();
}

void DrawingPass::RestorePenOf(const CDC& dc) {
    if (g_pInnermostPass && g_pInnermostPass->m_pDC == &dc) g_pInnermostPass->RestorePen();
}

std::uint64_t DrawingPass::CurrentNumber() {
    return g_pInnermostPass ? g_pInnermostPass->m_nNumber : 0;
}

HGDIOBJ DrawingPass::SharedPen(int style, COLORREF colour) {
    constexpr size_t MostPens = 512;
    const std::uint64_t key = static_cast<std::uint64_t>(style) << 32 | colour;
    if (const auto found = m_pens.find(key); found != m_pens.end()) return found->second.m_hObject;
    return m_pens.size() < MostPens ? m_pens.try_emplace(key, style, 1, colour).first->second.m_hObject : nullptr;
}

bool DrawingPass::Recolour(COLORREF colour) {
    if (!m_bSolePenUser || !m_hColourPen) return false;
    if (m_hIdlePen != m_hColourPen) m_pDC->SelectObject(m_hIdlePen = m_hColourPen);
    SetDCPenColor(*m_pDC, colour);
    return true;
}

StrokePen::StrokePen(CDC& dc, int style, COLORREF colour) : m_dc(dc) {
    if (g_pInnermostPass && g_pInnermostPass->m_pDC == &dc) m_pPass = g_pInnermostPass;
    const bool outermost = m_pPass && m_pPass->m_nPensInUse++ == 0;
    if (outermost && style == PS_SOLID && m_pPass->Recolour(colour)) return;

    HGDIOBJ pen = m_pPass ? m_pPass->SharedPen(style, colour) : nullptr;
    if (!pen) pen = m_hOwnPen = CreatePen(style, 1, colour);
    m_hPrevious = dc.SelectObject(pen);
    // The pen may stay unless it has displaced one that somebody is still drawing with.
    if (outermost && !m_hOwnPen && m_hPrevious && m_hPrevious == m_pPass->m_hIdlePen) {
        m_pPass->m_hIdlePen = pen;
        m_hPrevious = nullptr;
    }
}

StrokePen::~StrokePen() {
    if (m_pPass) --m_pPass->m_nPensInUse;
    if (m_hPrevious) m_dc.SelectObject(m_hPrevious);
    if (m_hOwnPen) DeleteObject(m_hOwnPen);
}

}  // namespace Corvane
