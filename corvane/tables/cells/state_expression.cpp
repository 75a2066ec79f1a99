// The expressions with which a rule chooses a state: "V,operator,operand,?,state,:,state".
#include <corvane/foundation/messages/messages.h>
#include <corvane/foundation/text/parse.h>
#include <corvane/foundation/text/scanner.h>
#include <corvane/tables/cells/cell.h>
#include <corvane/tables/cells/stored_real.h>

#include <algorithm>
#include <utility>

using Corvane::Tables::StoredReal;

namespace {

// Chooses a cell's state from a rule's expression, or leaves it unchanged when no choice can be
// made. `Evaluate` upper-cases the expression, splits it at the commas into these fields, compares
// the cell's value with the operand and maps the chosen field to a state. For example,
// "V,>,5,?,GRAY,:,EDIT" makes a cell with 7 grey and one with 3 editable. Both `GetResponseReact`
// overloads end there.
struct Fields {
    explicit Fields(const CString& expression) {
        YDVsscanf::vsscanf(expression, L"%s,%s,%s,%s,%s,%s,%s", &value, &comparison, &operand, &question, &whenTrue,
                           &colon, &whenFalse);
    }

    CString value, comparison, operand, question, whenTrue, colon, whenFalse;
};

// Accepts a name or a number. The names are upper case only, which relies on `Evaluate` having
// converted the expression.
int StateOf(const CString& field) {
    static constexpr struct {
        ETCELL_STATE state;
        std::wstring_view names[4];
    } Spellings[] = {
        {ETCS_NONE, {L"ETCS_NONE", L"NONE", L"NO", L"N"}},
        {ETCS_EDIT, {L"ETCS_EDIT", L"EDIT", L"ED", L"E"}},
        {ETCS_GRAY, {L"ETCS_GRAY", L"GRAY", L"GR", L"G"}},
    };
    for (const auto& [state, names] : Spellings) {
        if (std::ranges::count(names, field.View()) > 0) return state;
    }
    // Numbers are limited to the known states, so "7" gives `ETCS_GRAY`.
    return std::clamp<int>(Corvane::ParseInt(field.View()), CETCell::StateUnchanged, ETCS_GRAY);
}

/// Nothing for an unknown operator.
std::optional<bool> Holds(const CString& comparison, std::partial_ordering order) {
    if (comparison == L"==") return order == 0;
    // A NaN is unordered: this test holds for it, and the other five fail.
    if (comparison == L"!=") return order != 0;
    if (comparison == L">") return order > 0;
    if (comparison == L"<") return order < 0;
    if (comparison == L">=") return order >= 0;
    if (comparison == L"<=") return order <= 0;
    return {};
}

}  // namespace

/// How the value stands to the operand; nothing for a cell without a comparable value.
std::optional<std::partial_ordering> CETCell::CompareWith(const CString& operand) const {
    if (!m_pData) return {};
    if (m_nType == Int || m_nType == Short) return WholeValue() <=> Corvane::ParseInt(operand.View());
    if (m_nType == Text) return TextValue() <=> operand;
    if (m_nType != Float && m_nType != Double) return {};

    // Dividing by the factor and multiplying again may miss the number that was typed or chosen.
    const auto wouldStore = [&](double entered) {
        return m_nType == Float ? Variable<float>() == StoredReal<float>(entered, m_fFactor)
                                : Variable<double>() == StoredReal<double>(entered, m_fFactor);
    };
    const double listed = AsListed(operand);
    if (wouldStore(Corvane::ParseReal(operand.View())) || wouldStore(listed)) return std::partial_ordering::equivalent;
    return ShownReal() <=> listed;
}

int CETCell::Evaluate(CString expression, bool& reported) const {
    const Fields fields(expression.MakeUpper());
    if (fields.value != L"V" || fields.question != L"?") {
        // Noted first, because the box lets the table paint, which evaluates the rule again.
        if (!std::exchange(reported, true)) tell_error1(Corvane::Report::Warning, L"表达式错误 %s!\n", expression);
        return StateUnchanged;
    }
    const auto order = CompareWith(fields.operand);
    const auto holds = order ? Holds(fields.comparison, *order) : std::nullopt;
    // Covers both a cell without a comparable value and an unknown operator; neither is reported
    // as an error.
    if (!holds) return StateUnchanged;
    if (*holds) return StateOf(fields.whenTrue);
    // The second state is optional: "V,==,1,?,GRAY" greys the cell at 1 and otherwise leaves its
    // state alone.
    return fields.colon == L":" ? StateOf(fields.whenFalse) : StateUnchanged;
}

int CETCell::GetResponseReact(CString expression) {
    // Starts anew with each call, so a malformed expression is reported every time. The overload
    // for a rule keeps the flag in the rule and reports once.
    bool reported = false;
    return Evaluate(std::move(expression), reported);
}

int CETCell::GetResponseReact(CETReact& rule) {
    return Evaluate(rule.m_strExpression, rule.m_bReported);
}
