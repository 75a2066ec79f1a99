// A bound cell: its settings, and reading and writing its variable.
#include <corvane/foundation/text/parse.h>
#include <corvane/tables/cells/cell.h>
#include <corvane/tables/cells/stored_real.h>

#include <algorithm>
#include <cwchar>

namespace {

std::uint64_t g_cellsMade = 0;

}  // namespace

CETCell::CETCell() : m_nSerial(++g_cellsMade) {}

CETCell::~CETCell() {
    for (void* const rule : m_arReact) delete static_cast<CETReact*>(rule);
}

int CETCell::SetFormat(const wchar_t* format) {
    m_strFormat = format;
    return 1;
}

int CETCell::SetLimit(double least, double most) {
    m_dMin = least;
    m_dMax = most;
    return 1;
}

int CETCell::SetState(ETCELL_STATE state) {
    if (m_nType != FixedText) m_eState = state;
    return 1;
}

int CETCell::SetTiShi(CString text) {
    m_strTiShi = m_strText = text;
    return 1;
}

int CETCell::SetTiShi_BMP(UINT id) {
    m_nTiShiBmp = id;
    return 1;
}

int CETCell::SetSelectList(CString commaSeparated) {
    m_strSelectList = commaSeparated;
    return 1;
}

int CETCell::SetSelectList(int count, const CString* choices) {
    CString list;
    for (int i = 0; choices && i < count; ++i) list += choices[i] + L',';
    return SetSelectList(list);
}

int CETCell::SetModFlag(int* entered) {
    m_pModFlag = entered;
    return 1;
}

int CETCell::SetButton(int hasButton, int id) {
    m_bButton = hasButton;
    m_nButtonID = id;
    return 1;
}

int CETCell::SetTextColor(COLORREF colour) {
    m_crText = colour;
    return 1;
}

int CETCell::SetBkColor(COLORREF colour) {
    m_crBk = colour;
    return 1;
}

int CETCell::SetComb(int hasList) {
    m_bComb = hasList;
    return 1;
}

int CETCell::AddReact(ETCELL_REACT kind, int a, int b, INT_PTR c) {
    const CETReact rule{kind, a, b, c};
    if (rule.SetsState()) return AddReact(kind, a, b, CString(reinterpret_cast<const wchar_t*>(c)));
    m_arReact.Add(new CETReact(rule));
    return 1;
}

int CETCell::AddReact(ETCELL_REACT kind, int a, int b, const CString& expression) {
    m_arReact.Add(new CETReact{kind, a, b, 0, expression});
    return 1;
}

int CETCell::WholeValue() const {
    return m_nType == Short ? Variable<short>() : Variable<int>();
}

double CETCell::ShownReal() const {
    return m_nType == Float ? Variable<float>() * m_fFactor : Variable<double>() * m_fFactor;
}

CString CETCell::TextValue() const {
    return m_bCString ? Variable<CString>() : CString(&Variable<wchar_t>());
}

/// The number that a list entry stands for, in the variable's precision.
double CETCell::AsListed(const CString& text) const {
    const double number = Corvane::ParseReal(text.View());
    return m_nType == Float ? Corvane::Tables::StoredReal<float>(number, 1) : number;
}

void CETCell::StoreWhole(int value) {
    if (m_nType == Short) {
        Variable<short>() = static_cast<short>(std::clamp(value, SHRT_MIN, SHRT_MAX));
    } else {
        Variable<int>() = value;
    }
}

void CETCell::StoreReal(double shown) {
    if (m_nType == Float) {
        Variable<float>() = Corvane::Tables::StoredReal<float>(shown, m_fFactor);
    } else {
        Variable<double>() = Corvane::Tables::StoredReal<double>(shown, m_fFactor);
    }
}

void CETCell::StoreText(const CString& text) {
    if (m_bCString) {
        Variable<CString>() = text;
        return;
    }
    if (m_nCapacity == 0) return;
    wchar_t* const buffer = &Variable<wchar_t>();
    // The size may only be assumed: a longer text in the buffer proves that there is more room.
    const std::size_t room = std::max(m_nCapacity - 1, std::wcslen(buffer));
    buffer[text.View().copy(buffer, room)] = L'\0';
}

int CETCell::CopyValue(CETCell* other) {
    if (!other || other->m_nType != m_nType) return 0;
    if (m_nType == FixedText) return 1;
    if (!m_pData || !other->m_pData) return 0;
    switch (m_nType) {
        case Int:
        case Check:
        case Short: other->StoreWhole(WholeValue()); break;
        case Float: other->Variable<float>() = Variable<float>(); break;
        case Double: other->Variable<double>() = Variable<double>(); break;
        case Text: other->StoreText(TextValue()); break;
    }
    return 1;
}
