// Adding and changing tool tips.
#include <corvane/framework/controls/tool_tip.h>
#include <corvane/framework/windows/internal.h>

#include <iterator>

namespace {

constexpr int LongestTip = 1024;

TOOLINFO ToolOf(const CWnd* window, UINT_PTR id, const wchar_t* text = nullptr) {
    TOOLINFO tool{};
    tool.cbSize = TTTOOLINFOW_V2_SIZE;  // the size that both versions of the common controls accept
    tool.hwnd = Corvane::HandleOf(window);
    tool.uId = id;
    tool.lpszText = const_cast<wchar_t*>(text);
    if (id == 0) {
        tool.uFlags = TTF_IDISHWND;
        tool.uId = reinterpret_cast<UINT_PTR>(tool.hwnd);
        if (const HWND parent = ::GetParent(tool.hwnd)) tool.hwnd = parent;
    }
    return tool;
}

}  // namespace

IMPLEMENT_DYNAMIC(CToolTipCtrl, CWnd)

BOOL CToolTipCtrl::Create(CWnd* pParentWnd, DWORD dwStyle) {
    Corvane::InitCommonControlClasses();
    return CreateEx(0, TOOLTIPS_CLASS, nullptr, WS_POPUP | dwStyle, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                    CW_USEDEFAULT, Corvane::HandleOf(pParentWnd), nullptr);
}

BOOL CToolTipCtrl::AddTool(CWnd* pWnd, const wchar_t* lpszText, const RECT* lpRectTool, UINT_PTR nIDTool) {
    TOOLINFO tool = ToolOf(pWnd, nIDTool, lpszText);
    if (lpRectTool) tool.rect = *lpRectTool;
    return Send(TTM_ADDTOOL, 0, &tool);
}

void CToolTipCtrl::GetText(CString& str, CWnd* pWnd, UINT_PTR nIDTool) const {
    wchar_t text[LongestTip] = {};
    TOOLINFO tool = ToolOf(pWnd, nIDTool, text);
    Send(TTM_GETTEXT, std::size(text), &tool);
    str = text;
}
