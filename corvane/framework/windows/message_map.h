// The macros that build message maps.
//
// Every entry becomes a small function that unpacks the message and calls the handler in the ordinary way. So the
// compiler checks each signature, and a class may have several bases. Handlers are named as `&CMyClass::OnSomething`.
#pragma once

#include <corvane/framework/windows/command_target.h>

#include <type_traits>

namespace Corvane {

/// Control notifications are offered to the control's own map first, under these message numbers.
inline constexpr UINT ReflectedMessageBase = 0xBC00;
inline constexpr UINT ReflectedCommand = ReflectedMessageBase + WM_COMMAND;
inline constexpr UINT ReflectedNotify = ReflectedMessageBase + WM_NOTIFY;

/// The signed halves of a message parameter.
constexpr POINT PointOf(LPARAM lParam) {
    return {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
}

/// Calls a handler on the base class that declares it.
template <class Class, class Function, class... Arguments>
decltype(auto) CallHandler(std::type_identity_t<Class>& target, Function Class::*handler, Arguments... arguments) {
    return (target.*handler)(arguments...);
}

}  // namespace Corvane

// clang-format off
#define DECLARE_MESSAGE_MAP() \
protected: \
    static const AFX_MSGMAP* GetThisMessageMap(); \
    const AFX_MSGMAP* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass) \
    const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); } \
    const AFX_MSGMAP* theClass::GetThisMessageMap() { \
        using ThisClass [[maybe_unused]] = theClass; \
        using TheBaseClass = baseClass; \
        static const ::Corvane::MessageEntry entries[] = {

#define END_MESSAGE_MAP() \
            {}}; \
        static const AFX_MSGMAP map = {&TheBaseClass::GetThisMessageMap, entries}; \
        return &map; \
    }

// The last argument is a statement on `self`, the object, and `call`, the Corvane::MessageCall.
#define CORVANE_MAP_ENTRY(message, code, firstId, lastId, ...) \
    {static_cast<UINT>(message), static_cast<int>(code), static_cast<UINT>(firstId), static_cast<UINT>(lastId), \
     [](CCmdTarget& target, [[maybe_unused]] ::Corvane::MessageCall& call) { \
         auto& self = static_cast<ThisClass&>(target); \
         __VA_ARGS__; \
     }},
#define CORVANE_ON_WM(message, ...) CORVANE_MAP_ENTRY(message, 0, 0, 0, __VA_ARGS__)
#define CORVANE_ON_MOUSE(message, name) \
    CORVANE_ON_WM(message, self.name(static_cast<UINT>(call.wParam), CPoint(::Corvane::PointOf(call.lParam))))
#define CORVANE_ON_KEY(message, name) \
    CORVANE_ON_WM(message, self.name(static_cast<UINT>(call.wParam), LOWORD(call.lParam), HIWORD(call.lParam)))
#define CORVANE_ON_SCROLL(message, name) \
    CORVANE_ON_WM(message, self.name(LOWORD(call.wParam), HIWORD(call.wParam), ::Corvane::ScrollBarOf(call.lParam)))

/// LRESULT Handler(WPARAM, LPARAM)
#define ON_MESSAGE(message, handler) \
    CORVANE_ON_WM(message, call.result = ::Corvane::CallHandler(self, handler, call.wParam, call.lParam))

/// void Handler()
#define ON_CONTROL(code, id, handler) CORVANE_MAP_ENTRY(WM_COMMAND, code, id, id, ::Corvane::CallHandler(self, handler))
#define ON_COMMAND(id, handler) ON_CONTROL(CN_COMMAND, id, handler)
#define ON_BN_CLICKED(id, handler) ON_CONTROL(BN_CLICKED, id, handler)
#define ON_EN_KILLFOCUS(id, handler) ON_CONTROL(EN_KILLFOCUS, id, handler)
#define ON_CONTROL_REFLECT(code, handler) \
    CORVANE_MAP_ENTRY(::Corvane::ReflectedCommand, code, 0, 0, ::Corvane::CallHandler(self, handler))

/// void Handler(UINT id)
#define ON_COMMAND_RANGE(firstId, lastId, handler) \
    CORVANE_MAP_ENTRY(WM_COMMAND, CN_COMMAND, firstId, lastId, \
                      ::Corvane::CallHandler(self, handler, static_cast<UINT>(call.wParam)))

/// BOOL Handler(UINT id); 0 lets the routing go on.
#define ON_COMMAND_EX(id, handler) \
    CORVANE_MAP_ENTRY(WM_COMMAND, CN_COMMAND, id, id, \
                      call.handled = ::Corvane::CallHandler(self, handler, static_cast<UINT>(call.wParam)) != 0)

/// void Handler(CCmdUI*)
#define ON_UPDATE_COMMAND_UI_RANGE(firstId, lastId, handler) \
    CORVANE_MAP_ENTRY(WM_COMMAND, CN_UPDATE_COMMAND_UI, firstId, lastId, \
                      ::Corvane::CallHandler(self, handler, call.pCmdUI))
#define ON_UPDATE_COMMAND_UI(id, handler) ON_UPDATE_COMMAND_UI_RANGE(id, id, handler)

/// void Handler(NMHDR*, LRESULT*)
#define CORVANE_ON_NOTIFY(message, code, id, handler) \
    CORVANE_MAP_ENTRY(message, code, id, id, \
                      ::Corvane::CallHandler(self, handler, reinterpret_cast<NMHDR*>(call.lParam), &call.result))
#define ON_NOTIFY_REFLECT(code, handler) CORVANE_ON_NOTIFY(::Corvane::ReflectedNotify, code, 0, handler)

// Standard messages. Each calls the handler that CWnd declares under the same name.
#define ON_WM_MOUSEMOVE() CORVANE_ON_MOUSE(WM_MOUSEMOVE, OnMouseMove)
#define ON_WM_NCMOUSEMOVE() CORVANE_ON_MOUSE(WM_NCMOUSEMOVE, OnNcMouseMove)
#define ON_WM_NCLBUTTONDBLCLK() CORVANE_ON_MOUSE(WM_NCLBUTTONDBLCLK, OnNcLButtonDblClk)
#define ON_WM_LBUTTONDOWN() CORVANE_ON_MOUSE(WM_LBUTTONDOWN, OnLButtonDown)
#define ON_WM_LBUTTONUP() CORVANE_ON_MOUSE(WM_LBUTTONUP, OnLButtonUp)
#define ON_WM_LBUTTONDBLCLK() CORVANE_ON_MOUSE(WM_LBUTTONDBLCLK, OnLButtonDblClk)
#define ON_WM_RBUTTONDOWN() CORVANE_ON_MOUSE(WM_RBUTTONDOWN, OnRButtonDown)
#define ON_WM_RBUTTONUP() CORVANE_ON_MOUSE(WM_RBUTTONUP, OnRButtonUp)
#define ON_WM_MBUTTONDOWN() CORVANE_ON_MOUSE(WM_MBUTTONDOWN, OnMButtonDown)
#define ON_WM_MBUTTONUP() CORVANE_ON_MOUSE(WM_MBUTTONUP, OnMButtonUp)
#define ON_WM_KEYDOWN() CORVANE_ON_KEY(WM_KEYDOWN, OnKeyDown)
#define ON_WM_CHAR() CORVANE_ON_KEY(WM_CHAR, OnChar)
#define ON_WM_HSCROLL() CORVANE_ON_SCROLL(WM_HSCROLL, OnHScroll)
#define ON_WM_VSCROLL() CORVANE_ON_SCROLL(WM_VSCROLL, OnVScroll)
#define ON_WM_PAINT() CORVANE_ON_WM(WM_PAINT, self.OnPaint())
#define ON_WM_CLOSE() CORVANE_ON_WM(WM_CLOSE, self.OnClose())
#define ON_WM_DESTROY() CORVANE_ON_WM(WM_DESTROY, self.OnDestroy())
#define ON_WM_TIMER() CORVANE_ON_WM(WM_TIMER, self.OnTimer(call.wParam))
#define ON_WM_GETDLGCODE() CORVANE_ON_WM(WM_GETDLGCODE, call.result = self.OnGetDlgCode())
#define ON_WM_SETFOCUS() CORVANE_ON_WM(WM_SETFOCUS, self.OnSetFocus(::Corvane::WindowOf(call.wParam)))
#define ON_WM_KILLFOCUS() CORVANE_ON_WM(WM_KILLFOCUS, self.OnKillFocus(::Corvane::WindowOf(call.wParam)))
#define ON_WM_CAPTURECHANGED() CORVANE_ON_WM(WM_CAPTURECHANGED, self.OnCaptureChanged(::Corvane::WindowOf(call.lParam)))
#define ON_WM_CREATE() \
    CORVANE_ON_WM(WM_CREATE, call.result = self.OnCreate(reinterpret_cast<CREATESTRUCT*>(call.lParam)))
#define ON_WM_SIZE() \
    CORVANE_ON_WM(WM_SIZE, self.OnSize(static_cast<UINT>(call.wParam), LOWORD(call.lParam), HIWORD(call.lParam)))
#define ON_WM_SHOWWINDOW() \
    CORVANE_ON_WM(WM_SHOWWINDOW, self.OnShowWindow(call.wParam != 0, static_cast<UINT>(call.lParam)))
#define ON_WM_ERASEBKGND() \
    CORVANE_ON_WM(WM_ERASEBKGND, ::Corvane::BorrowedDC dc(reinterpret_cast<HDC>(call.wParam)); \
                  call.result = self.OnEraseBkgnd(&dc))
#define ON_WM_SETCURSOR() \
    CORVANE_ON_WM(WM_SETCURSOR, call.result = self.OnSetCursor(::Corvane::WindowOf(call.wParam), \
                  LOWORD(call.lParam), HIWORD(call.lParam)))
#define ON_WM_MOUSEACTIVATE() \
    CORVANE_ON_WM(WM_MOUSEACTIVATE, call.result = self.OnMouseActivate(::Corvane::WindowOf(call.wParam), \
                  LOWORD(call.lParam), HIWORD(call.lParam)))
#define ON_WM_MOUSEWHEEL() \
    CORVANE_ON_WM(WM_MOUSEWHEEL, call.result = self.OnMouseWheel(LOWORD(call.wParam), \
                  GET_WHEEL_DELTA_WPARAM(call.wParam), CPoint(::Corvane::PointOf(call.lParam))))
#define ON_WM_DRAWITEM() \
    CORVANE_ON_WM(WM_DRAWITEM, self.OnDrawItem(static_cast<int>(call.wParam), \
                  reinterpret_cast<DRAWITEMSTRUCT*>(call.lParam)); call.result = TRUE)
#define ON_WM_MEASUREITEM() \
    CORVANE_ON_WM(WM_MEASUREITEM, self.OnMeasureItem(static_cast<int>(call.wParam), \
                  reinterpret_cast<MEASUREITEMSTRUCT*>(call.lParam)); call.result = TRUE)
// clang-format on
