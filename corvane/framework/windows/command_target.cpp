// Message-map look-up, command routing and the updating of menu items and controls.
#include <corvane/framework/windows/command_target.h>
#include <corvane/framework/windows/menu.h>
#include <corvane/framework/windows/wnd.h>

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap() {
    static const Corvane::MessageEntry end{};
    static const AFX_MSGMAP map = {nullptr, &end};
    return &map;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const {
    return GetThisMessageMap();
}

const Corvane::MessageEntry* CCmdTarget::FindMessageEntry(UINT message, int code, UINT id) const {
    for (const AFX_MSGMAP* map = GetMessageMap(); map->pfnGetBaseMap; map = map->pfnGetBaseMap()) {
        for (const Corvane::MessageEntry* entry = map->lpEntries; entry->handler; ++entry) {
            if (entry->message == message && entry->code == code && id >= entry->firstId && id <= entry->lastId) {
                return entry;
            }
        }
    }
    return nullptr;
}

bool CCmdTarget::CallMessageEntry(UINT message, int code, UINT id, Corvane::MessageCall& call) {
    const Corvane::MessageEntry* entry = FindMessageEntry(message, code, id);
    if (!entry) return false;
    entry->handler(*this, call);
    return call.handled;
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    if (pHandlerInfo) {
        if (!FindMessageEntry(WM_COMMAND, nCode, nID)) return FALSE;
        pHandlerInfo->pTarget = this;
        return TRUE;
    }
    Corvane::MessageCall call{.wParam = nID};
    if (nCode == CN_UPDATE_COMMAND_UI) call.pCmdUI = static_cast<CCmdUI*>(pExtra);
    return CallMessageEntry(WM_COMMAND, nCode, nID, call);
}

void CCmdUI::Enable(BOOL bOn) {
    m_bEnableChanged = TRUE;
    if (m_pMenu) {
        m_pMenu->EnableMenuItem(m_nIndex, MF_BYPOSITION | (bOn ? MF_ENABLED : MF_GRAYED));
    } else if (m_pOther) {
        // A disabled control that kept the focus would leave the keyboard dead.
        if (!bOn && ::GetFocus() == m_pOther->m_hWnd) ::SetFocus(::GetParent(m_pOther->m_hWnd));
        m_pOther->EnableWindow(bOn);
    }
}

void CCmdUI::SetCheck(int nCheck) {
    if (m_pMenu) {
        m_pMenu->CheckMenuItem(m_nIndex, MF_BYPOSITION | (nCheck ? MF_CHECKED : MF_UNCHECKED));
    } else if (m_pOther) {
        m_pOther->SendMessage(BM_SETCHECK, static_cast<WPARAM>(nCheck));
    }
}

void CCmdUI::SetText(const wchar_t* lpszText) {
    if (m_pMenu) {
        m_pMenu->SetMenuText(m_nIndex, lpszText, MF_BYPOSITION);
    } else if (m_pOther) {
        CString present;
        m_pOther->GetWindowText(present);
        if (present != lpszText) m_pOther->SetWindowText(lpszText);
    }
}

BOOL CCmdUI::DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHandler) {
    if (m_nID == ID_SEPARATOR || LOWORD(m_nID) == LOWORD(IDC_STATIC)) return TRUE;
    m_bEnableChanged = FALSE;
    const BOOL updated = pTarget->OnCmdMsg(m_nID, CN_UPDATE_COMMAND_UI, this, nullptr);
    if (bDisableIfNoHandler && !m_bEnableChanged) {
        AFX_CMDHANDLERINFO handler;
        Enable(pTarget->OnCmdMsg(m_nID, CN_COMMAND, nullptr, &handler));
    }
    return updated;
}
