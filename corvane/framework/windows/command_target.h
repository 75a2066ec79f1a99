// Objects that own a message map and take part in command routing.
#pragma once

#include <corvane/framework/core/object.h>
#include <corvane/framework/core/win32.h>
#include <corvane/framework/export.h>
#include <corvane/framework/windows/command_ids.h>

class CCmdTarget;
class CCmdUI;
class CMenu;
class CWnd;

/// Marks a message handler in a class declaration.
#define afx_msg

/// The codes of `CCmdTarget::OnCmdMsg` beside the controls' own notification codes.
inline constexpr int CN_COMMAND = 0;
inline constexpr int CN_UPDATE_COMMAND_UI = -1;

namespace Corvane {

/// What a message-map entry passes to its handler, and the handler's answer.
struct MessageCall {
    WPARAM wParam = 0;  ///< For a command: its identifier.
    LPARAM lParam = 0;
    CCmdUI* pCmdUI = nullptr;  ///< For a command update: the item to update.
    LRESULT result = 0;
    bool handled = true;  ///< Cleared by a handler that lets the routing go on.
};

/// One line of a message map. For plain window messages the code and the identifiers are 0.
struct MessageEntry {
    UINT message;
    int code;
    UINT firstId;
    UINT lastId;
    void (*handler)(CCmdTarget& target, MessageCall& call);
};

}  // namespace Corvane

/// A class's entries, ended by one without a handler, and the way to its base class's map.
struct AFX_MSGMAP {
    const AFX_MSGMAP* (*pfnGetBaseMap)();
    const Corvane::MessageEntry* lpEntries;
};

/// Passed to `OnCmdMsg` to ask who would handle a command, without running it.
struct AFX_CMDHANDLERINFO {
    CCmdTarget* pTarget = nullptr;
};

/// The base of everything that handles messages or commands. A handler may delete its own object.
class CORVANE_FRAMEWORK_API CCmdTarget : public CObject {
    DECLARE_DYNAMIC(CCmdTarget)

public:
    CCmdTarget() = default;
    CCmdTarget(const CCmdTarget&) = delete;
    CCmdTarget& operator=(const CCmdTarget&) = delete;

    /// Offers a command, control notification or update (`pExtra` is then the `CCmdUI`) to this object.
    /// Overrides pass it on to other targets. Nonzero when it was handled.
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);

protected:
    static const AFX_MSGMAP* GetThisMessageMap();
    virtual const AFX_MSGMAP* GetMessageMap() const;

    /// The most derived class's entry for a message, or null.
    const Corvane::MessageEntry* FindMessageEntry(UINT message, int code = 0, UINT id = 0) const;

    /// Runs the entry for a message, if there is one. False when there is none or its handler declined.
    bool CallMessageEntry(UINT message, int code, UINT id, Corvane::MessageCall& call);
};

/// A menu item, button or pane whose state an update handler sets. This base serves menu items and dialog controls.
class CORVANE_FRAMEWORK_API CCmdUI {
public:
    virtual ~CCmdUI() = default;

    virtual void Enable(BOOL bOn = TRUE);
    virtual void SetCheck(int nCheck = 1);
    virtual void SetText(const wchar_t* lpszText);

    /// Asks the target's update handler. When that leaves the enabled state alone and `bDisableIfNoHandler` is set,
    /// the item is enabled exactly when some target handles its command.
    BOOL DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHandler);

    UINT m_nID = 0;
    UINT m_nIndex = 0;         ///< The item's position in its menu or bar.
    CMenu* m_pMenu = nullptr;  ///< The item's menu, or null.
    CWnd* m_pOther = nullptr;  ///< The control or bar, or null.
    BOOL m_bEnableChanged = FALSE;
};
