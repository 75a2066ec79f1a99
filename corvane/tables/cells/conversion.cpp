// From a cell's variable to its text, and back.
#include <corvane/foundation/text/parse.h>
#include <corvane/framework/core/format.h>
#include <corvane/tables/cells/cell.h>
#include <corvane/tables/cells/rebar_converter.h>
#include <corvane/tables/grid/table_wnd.h>

#include <algorithm>

using Corvane::Format;
using Corvane::ParseInt;
using Corvane::ParseReal;

namespace {

// Turns a cell's variable into the text to display, and typed or chosen text back into the
// variable. `GetDispString` picks a path by whether the cell has a fixed list and then by type,
// and `DealChangeData` takes the matching path the other way. Showing can also write: a real or
// text that isn't in its list gives way to the first entry, and an unreadable rebar text is
// rewritten. Rebar texts go through one global converter, which is set up afresh for each
// conversion.
constexpr int Unreadable = -1;

/// The text of the last entry whose stored value satisfies `matches`, or null.
template <class Predicate>
const CString* TextOfValue(const CETControl& list, Predicate matches) {
    // The shorter array sets the bound: with three values and two texts the search starts at index
    // 1.
    for (int i = std::min(list.m_arValue.GetSize(), list.m_arText.GetSize()) - 1; i >= 0; --i) {
        if (matches(list.m_arValue[i])) return &list.m_arText[i];
    }
    return nullptr;
}

// The cells share this converter, so settings left by another cell must go first. It must be
// installed; callers make sure of that with `UsesConverter`.
CGangJinBase& ConverterSetUpFor(const CETCell& cell) {
    CGangJinBase& converter = *G_pGangJinObj;
    converter = CGangJinBase();
    converter.m_nSetting1 = cell.m_nGangJinArg1;
    converter.m_nSetting2 = cell.m_nGangJinArg2;
    return converter;
}

bool UsesConverter(const CETCell& cell, CETCell::RebarUse use) {
    return cell.m_nGangJinType == use && G_pGangJinObj;
}

bool AcceptsWhole(const CETCell& cell, int value) {
    if (!UsesConverter(cell, CETCell::BarDiameter)) return true;
    G_pGangJinObj->m_nSetting2 = cell.m_nGangJinArg2;
    // Only exactly 1 accepts, so a converter that doesn't override `FindZhiJin` rejects every
    // diameter.
    return G_pGangJinObj->FindZhiJin(value, cell.m_nGangJinArg2) == 1;
}

}  // namespace

CString CETCell::GetDispString() {
    if (!m_pData) return m_nType == FixedText ? m_strText : CString();
    if (m_eState == ETCS_NONE) return Corvane::NotApplicable;

    // Read first: showing a rebar text can notify the host, who may delete this cell.
    const bool entered = !m_pModFlag || *m_pModFlag != 0;
    CString text;
    if (!HasFixedList()) {
        text = ShowFreeValue();
    } else if (m_nType == Int || m_nType == Short) {
        text = ShowListedWhole();
    } else if (m_nType == Float || m_nType == Double) {
        text = ShowListedReal();
    } else if (m_nType == Text) {
        text = ShowListedText();
    }
    // Without a flag the value counts as entered. Otherwise the cell stays blank until the flag is
    // set, though the branches above have run.
    return entered ? text : CString();
}

CString CETCell::ShowFreeValue() {
    switch (m_nType) {
        case Check: return Variable<int>() != 0 ? m_strCheck : m_strUnCheck;
        case Int:
        case Short: return Format(m_strFormat, WholeValue());
        case Float:
        case Double: return Format(m_strFormat, ShownReal());
        case Text: return UsesConverter(*this, RebarNotation) ? ShowRebarText() : TextValue();
        default: return m_strText;
    }
}

CString CETCell::ShowRebarText() {
    CGangJinBase& converter = ConverterSetUpFor(*this);
    CString text = TextValue();
    const int grade = converter.FromString_KnowReinID(text);
    if (m_nGangJinArg3 == 1) converter.m_nSetting6 = 0;
    if (grade == Unreadable) {
        converter.FromString(text);
        converter.m_nSetting2 = m_nGangJinArg2;
        StoreText(converter.ToString(0));
        if (m_pMsgWnd) m_pMsgWnd->SendMessage(WM_TABLE_CELLCHANGED);
    }
    // The host may have deleted this cell during the message, so only the converter, which isn't
    // part of the cell, may be used from here on.
    return converter.ToString(0);
}

CString CETCell::ShowListedWhole() const {
    const CETControl& list = *m_pControl;
    const int value = WholeValue();
    if (list.m_arText.IsEmpty()) return {};
    // Without stored values the variable is an index: with three texts, 7 shows the third and -2
    // the first. The test for an empty list must come before, as the bounds would cross.
    if (list.m_arValue.IsEmpty()) return list.m_arText[std::clamp(value, 0, list.m_arText.GetUpperBound())];
    const CString* const text =
        TextOfValue(list, [&](const CString& stored) { return ParseInt(stored.View()) == value; });
    return text ? *text : CString();
}

CString CETCell::ShowListedReal() {
    const CStringArray& entries = m_pControl->m_arText;
    CString text = Format(m_strFormat, ShownReal());
    if (entries.IsEmpty()) return text;
    // Compares the texts as displayed, not the numbers: with two decimals, 1.999 and 2 both read
    // 2.00 and so match.
    const auto looksTheSame = [&](const CString& entry) { return Format(m_strFormat, AsListed(entry)) == text; };
    if (std::ranges::none_of(entries, looksTheSame)) text = entries[0];
    StoreReal(ParseReal(text.View()));
    return text;
}

CString CETCell::ShowListedText() {
    const CETControl& list = *m_pControl;
    const CString value = TextValue();
    if (!list.m_arValue.IsEmpty()) {
        const CString* const text = TextOfValue(list, [&](const CString& stored) { return stored == value; });
        return text ? *text : value;
    }
    // Only a list without stored values replaces an unlisted text. With stored values, an unknown
    // one is shown as it is and nothing is written.
    if (list.m_arText.IsEmpty() || std::ranges::count(list.m_arText, value) > 0) return value;
    StoreText(list.m_arText[0]);
    return list.m_arText[0];
}

// A result of 1 says that the cell has a variable, not that the text was accepted; the flag is set
// in either case.
int CETCell::DealChangeData(CString text) {
    if (!m_pData) return 0;
    if (HasFixedList()) {
        EnterListedValue(text);
    } else {
        EnterFreeValue(text);
    }
    if (m_pModFlag) *m_pModFlag = 1;
    return 1;
}

void CETCell::EnterListedValue(const CString& text) {
    const CETControl& list = *m_pControl;
    const int index = static_cast<int>(std::ranges::find(list.m_arText, text) - list.m_arText.begin());
    if (index == list.m_arText.GetSize()) return;
    // The value list may be shorter than the texts. With three texts and two values, the third
    // entry stores its index 2 in a whole number, or its own text in a text cell.
    const bool hasValue = index < list.m_arValue.GetSize();
    switch (m_nType) {
        case Int:
        case Short: StoreWhole(hasValue ? ParseInt(list.m_arValue[index].View()) : index); break;
        case Float:
        case Double: StoreReal(AsListed(text)); break;
        case Text: StoreText(hasValue ? list.m_arValue[index] : text); break;
    }
}

void CETCell::EnterFreeValue(const CString& text) {
    // With limits 1 and 50, "80" becomes 50. If the limits cross, the upper one wins, where
    // `std::clamp` would be undefined.
    const double number = std::min(std::max(ParseReal(text.View()), m_dMin), m_dMax);
    switch (m_nType) {
        case Int:
        case Short:
            if (const int whole = Corvane::SaturatedInt(number); AcceptsWhole(*this, whole)) StoreWhole(whole);
            break;
        case Float:
        case Double: StoreReal(number); break;
        case Text: UsesConverter(*this, RebarNotation) ? EnterRebarText(text) : StoreText(text); break;
    }
}

void CETCell::EnterRebarText(CString text) {
    CGangJinBase& converter = ConverterSetUpFor(*this);
    const int grade = converter.FromString_KnowReinID(text);
    if (grade == Unreadable) return;
    text = converter.ToString(0);
    // What is stored is the converter's normalised text, not the typed one. With a limit of 2,
    // grade 3 is dropped and the old text stays.
    if (grade <= m_nGangJinArg3) StoreText(text);
}
