// Moving values between the controls of a dialog and its members.
#include <corvane/framework/windows/data_exchange.h>
#include <corvane/framework/windows/wnd.h>

#include <charconv>
#include <cmath>
#include <iterator>
#include <limits>
#include <optional>
#include <string>

namespace {

// Numbers are read and written without the C run-time, so that the decimal point is "." in every locale.
template <class Number>
std::optional<Number> ParseNumber(CString text) {
    text.Trim();
    std::string digits;
    for (int i = 0; i < text.GetLength(); ++i) digits += text[i] < 0x80 ? static_cast<char>(text[i]) : '?';
    if (digits.starts_with('+') && !digits.starts_with("+-")) digits.erase(0, 1);

    Number value{};
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value);
    if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

template <class Number>
std::wstring NumberText(Number value) {
    char digits[32];
    if constexpr (std::is_integral_v<Number>) {
        return {digits, std::to_chars(digits, std::end(digits), value).ptr};
    } else {
        constexpr int precision = std::is_same_v<Number, float> ? 7 : std::numeric_limits<Number>::digits10;
        return {digits, std::to_chars(digits, std::end(digits), value, std::chars_format::general, precision).ptr};
    }
}

template <class Number>
void ExchangeNumber(CDataExchange& exchange, int id, Number& value) {
    CString text = NumberText(value).c_str();
    DDX_Text(&exchange, id, text);
    if (!exchange.m_bSaveAndValidate || exchange.HasFailed()) return;
    if (const std::optional<Number> typed = ParseNumber<Number>(text)) {
        value = *typed;
    } else {
        AfxMessageBox(std::is_integral_v<Number> ? AFX_IDP_PARSE_INT : AFX_IDP_PARSE_REAL);
        exchange.Fail();
    }
}

HWND NextInGroup(HWND control) {
    const HWND next = ::GetWindow(control, GW_HWNDNEXT);
    return next && !(::GetWindowLong(next, GWL_STYLE) & WS_GROUP) ? next : nullptr;
}

}  // namespace

HWND CDataExchange::PrepareCtrl(int nIDC) {
    if (m_bFailed) return nullptr;
    m_hWndLastControl = ::GetDlgItem(m_pDlgWnd->m_hWnd, nIDC);
    return m_hWndLastControl;
}

void CDataExchange::Fail() {
    m_bFailed = true;
    if (!m_hWndLastControl) return;
    ::SetFocus(m_hWndLastControl);
    if (::SendMessage(m_hWndLastControl, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) {
        ::SendMessage(m_hWndLastControl, EM_SETSEL, 0, -1);
    }
}

void DDX_Text(CDataExchange* pDX, int nIDC, CString& value) {
    CWnd* control = CWnd::FromHandle(pDX->PrepareCtrl(nIDC));
    if (!control) return;
    CString shown;
    control->GetWindowText(shown);
    if (pDX->m_bSaveAndValidate) {
        value = shown;
    } else if (shown != value) {
        control->SetWindowText(value);
    }
}

void DDX_Text(CDataExchange* pDX, int nIDC, int& value) {
    ExchangeNumber(*pDX, nIDC, value);
}

void DDX_Text(CDataExchange* pDX, int nIDC, float& value) {
    ExchangeNumber(*pDX, nIDC, value);
}

void DDX_Text(CDataExchange* pDX, int nIDC, double& value) {
    ExchangeNumber(*pDX, nIDC, value);
}

void DDX_Check(CDataExchange* pDX, int nIDC, int& value) {
    const HWND control = pDX->PrepareCtrl(nIDC);
    if (!control) return;
    if (pDX->m_bSaveAndValidate) {
        value = static_cast<int>(::SendMessage(control, BM_GETCHECK, 0, 0));
    } else {
        const bool isState = value >= BST_UNCHECKED && value <= BST_INDETERMINATE;
        ::SendMessage(control, BM_SETCHECK, static_cast<WPARAM>(isState ? value : BST_CHECKED), 0);
    }
}

void DDX_Radio(CDataExchange* pDX, int nIDC, int& value) {
    const HWND first = pDX->PrepareCtrl(nIDC);
    if (first && pDX->m_bSaveAndValidate) value = -1;
    int index = 0;
    for (HWND control = first; control; control = NextInGroup(control)) {
        if (!(::SendMessage(control, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON)) continue;
        if (!pDX->m_bSaveAndValidate) {
            ::SendMessage(control, BM_SETCHECK, index == value, 0);
        } else if (::SendMessage(control, BM_GETCHECK, 0, 0) != BST_UNCHECKED) {
            value = index;
        }
        ++index;
    }
}

void DDX_CBString(CDataExchange* pDX, int nIDC, CString& value) {
    if (const HWND combo = pDX->PrepareCtrl(nIDC); combo && !pDX->m_bSaveAndValidate) {
        const LRESULT entry = ::SendMessage(combo, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                            reinterpret_cast<LPARAM>(value.GetString()));
        ::SendMessage(combo, CB_SETCURSEL, static_cast<WPARAM>(entry), 0);
    }
    DDX_Text(pDX, nIDC, value);
}

void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl) {
    if (!rControl.m_hWnd) rControl.SubclassWindow(pDX->PrepareCtrl(nIDC));
}
