// The print window: its title-block template, with the anchors and keywords in it.
#include <corvane/drawing/document/builder/builder.h>
#include <corvane/platform/windows/print_dxf_wnd.h>
#include <corvane/tables/bound/input_form.h>

#include <algorithm>
#include <cmath>
#include <string_view>

using Corvane::ACAD_TEXT;

namespace {

// The pointers belong to the drawing, but the vector is a list of its own, so a caller may delete
// texts from the drawing while walking it, as FormKeyPoint does.
std::vector<ACAD_TEXT*> TextsOf(DXF& drawing) {
    std::vector<ACAD_TEXT*> texts;
    for (void* const item : drawing.m_EntityList) {
        auto* const entity = static_cast<Corvane::ACAD_ENTITY*>(item);
        if (entity->GetType() == Corvane::ENTITY_TEXT) texts.push_back(static_cast<ACAD_TEXT*>(entity));
    }
    return texts;
}

// The first closing bracket must be the last character: "[a]" passes, while "[a][b]" and "[a" do
// not.
bool IsBracketed(std::wstring_view text) {
    return text.starts_with(L'[') && text.find(L']') == text.size() - 1;
}

/// 1 where there is nothing to stretch, or no room to stretch it to.
float StretchFactor(float room, float size) {
    // A size of zero gives infinity or NaN here, and a room of zero or less gives no positive
    // factor; both end as 1. A room of 400 for a size of 200 gives 2.
    const float factor = room / size;
    return factor > 0 && std::isfinite(factor) ? factor : 1;
}

}  // namespace

void CPrintDxfWnd::UpdateMB(const wchar_t* path) {
    delete std::exchange(m_pMB, new CBase_SGT);
    m_pMB->New_MemDxf();
    // A failed read starts again from an empty drawing, so nothing half read is used as the
    // template.
    if (!m_pMB->Read_FileDxf_To_Mem(path)) m_pMB->New_MemDxf();
    FormKeyPoint(m_pMB);
    // Emptied before UpdatePage, which would otherwise write values of the old template into
    // keywords of the same name.
    for (auto& group : m_mapKeyWord) group.clear();
    UpdatePage();
}

// Anchors that the drawing lacks stay at 0. Those found are deleted from it, so that they are
// neither copied to the page nor taken for keywords, which are bracketed too.
void CPrintDxfWnd::FormKeyPoint(DXF* pDxf) {
    if (!pDxf) return;
    m_bHaveKeyPoint1 = 0;
    for (float* const pair : {m_fSPX, m_fSPY, m_fEPX, m_fEPY, m_fTPX, m_fTPY}) pair[0] = pair[1] = 0;
    for (ACAD_TEXT* const text : TextsOf(*pDxf)) {
        if (StoreAnchor(*text)) pDxf->DeleteEntity(text);
    }
}

/// False when the text is no anchor.
bool CPrintDxfWnd::StoreAnchor(const ACAD_TEXT& text) {
    const struct {
        std::wstring_view name;
        float* xs;
        float* ys;
        int index;
    } anchors[] = {
        {L"[SP]", m_fSPX, m_fSPY, 0},  {L"[EP]", m_fEPX, m_fEPY, 0},  {L"[TP]", m_fTPX, m_fTPY, 0},
        {L"[SP1]", m_fSPX, m_fSPY, 1}, {L"[EP1]", m_fEPX, m_fEPY, 1}, {L"[TP1]", m_fTPX, m_fTPY, 1},
    };
    for (const auto& [name, xs, ys, index] : anchors) {
        // The whole text must match, capitals included. If an anchor occurs twice, the later one
        // overwrites the earlier.
        if (name != text.m_szText) continue;
        xs[index] = static_cast<float>(text.m_ptInsert.x);
        ys[index] = static_cast<float>(text.m_ptInsert.y);
        // One anchor of the second set is enough to raise this flag.
        if (index == 1) m_bHaveKeyPoint1 = 1;
        return true;
    }
    return false;
}

void CPrintDxfWnd::UpdatePage() {
    if (!m_pDxf) return;
    if (m_pMB) {
        for (auto& group : m_mapKeyWord) {
            // These pointers lead to entities that are about to be cleared. The strText beside
            // them is kept, and FormKeyWordAry writes it into the new texts.
            for (auto& [key, value] : group) value.pText = nullptr;
        }
        m_pDxf->ClearAllEntity();
        PlaceTemplate();
        FormKeyWordAry(m_pDxf);
    }
    All();
}

void CPrintDxfWnd::PlaceTemplate() {
    const CFRect room = AreaInsideMargins();
    const CFRect extent = m_pMB->GetFRect();
    m_fScaleX = m_bAutoScale ? StretchFactor(room.Width(), extent.Width()) : 1;
    m_fScaleY = m_bAutoScale ? StretchFactor(room.Height(), extent.Height()) : 1;
    // The anchor is scaled before it is subtracted, because the template is inserted at that
    // scale. With room.minX 10, [SP] at x 5 and a scale of 2, dx is 0. In height it is the first
    // [TP] that meets the top of the room.
    const double dx = room.minX - m_fSPX[0] * m_fScaleX;
    const double dy = room.maxY - m_fTPY[0] * m_fScaleY;
    m_pDxf->InsertDxf(m_pMB, dx, dy, 0, m_fScaleX, m_fScaleY);
}

void CPrintDxfWnd::FormKeyWordAry(DXF* pDxf) {
    if (!pDxf) return;
    // The scaled width from [SP] to [EP], counted from the left margin. With [SP] at 5, [EP] at
    // 105, a scale of 2 and a margin of 10, the border is 210; texts beyond it go to group 1, the
    // others to group 0.
    const float border = (m_fEPX[0] - m_fSPX[0]) * m_fScaleX + m_rcMargin.minX;
    for (ACAD_TEXT* const text : TextsOf(*pDxf)) {
        if (!IsBracketed(text->m_szText)) continue;
        // Copied first, because the text itself is overwritten below.
        const CString key = text->m_szText;
        // try_emplace leaves an existing entry alone, which is how a value survives a rebuild of
        // the page. When a key occurs twice in a group, both texts get the value, but pText keeps
        // the later one.
        KeyWord& value = m_mapKeyWord[text->m_ptInsert.x > border ? 1 : 0].try_emplace(key, KeyWord{key}).first->second;
        value.pText = text;
        ::lstrcpynW(text->m_szText, value.strText, static_cast<int>(std::size(text->m_szText)));
    }
}

/// The sheet is the host's document, so its texts may have gone since they were collected.
void CPrintDxfWnd::ForgetMissingKeyWordTexts() {
    const std::vector<ACAD_TEXT*> texts = m_pDxf ? TextsOf(*m_pDxf) : std::vector<ACAD_TEXT*>();
    for (auto& group : m_mapKeyWord) {
        for (auto& [key, value] : group) {
            // Pointers are compared, not followed, so one whose text has gone does no harm here.
            // Without a drawing they all become null.
            if (std::ranges::find(texts, value.pText) == texts.end()) value.pText = nullptr;
        }
    }
}

void CPrintDxfWnd::TestKeyWord() {
    ForgetMissingKeyWordTexts();
    CEasyInput form(80, 150);
    for (const auto& [key, value] : m_mapKeyWord[0]) {
        // The form is given the text's own buffer, so input lands in the drawing, and
        // DealKeyWordAry then copies it back to the keywords. Group 0 alone is offered.
        if (value.pText) form.AddChar(key, value.pText->m_szText);
    }
    form.DoInput(L"输入信息", 0, 1, 0);
    DealKeyWordAry();
    if (m_hWnd) Invalidate();
}

void CPrintDxfWnd::DealKeyWordAry() {
    ForgetMissingKeyWordTexts();
    for (auto& group : m_mapKeyWord) {
        for (auto& [key, value] : group) {
            // strText is what the next UpdatePage writes into the page, so an edit not copied here
            // would be lost with the old entities.
            if (value.pText) value.strText = value.pText->m_szText;
        }
    }
}
