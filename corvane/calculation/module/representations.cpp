// The ways in which a module's results can appear in a construction drawing.
#include <corvane/calculation/module/module_data.h>

#include <algorithm>

namespace {

// Fills the table of representations with names, operations and default options, and translates
// between that table and the shorter list of entries that are switched on. SetTypeSGT must run
// first, as it sets the names that SGTString lists. The enumerators index both Defaults and
// m_TypeSGT, so their order must match the rows.
enum Representation { Detail, Section, Table, Annotation };

constexpr wchar_t LabelOnPlan[] = L"平面图上标注";
/// The options that say what to draw: bars, outline, numbers and dimensions.
constexpr int FirstDrawOption = 5;
constexpr int DrawOptionCount = 4;

constexpr struct {
    const wchar_t* name;
    const wchar_t* operations[5];
} Defaults[] = {
    {L"详图表示", {L"插入详图", LabelOnPlan}},
    {L"截面表示", {L"插入详图", LabelOnPlan}},
    {L"表格表示", {L"插入构件", LabelOnPlan, L"插入样图", L"插入总表格", L"编辑表格"}},
    {L"注写表示", {L"插入注写"}},
};

// With null names this just counts, so a caller can size the array before a second call fills it.
template <class Entries>
int ListOffered(const Entries& entries, CString* names) {
    int count = 0;
    for (const auto& entry : entries) {
        if (!entry.m_bOn) continue;
        if (names) names[count] = entry.m_strName;
        ++count;
    }
    return count;
}

template <class Entries>
int IndexOfOffered(const Entries& entries, int position) {
    // The counter advances on switched-on entries alone: with 0, 2 and 4 on, position 1 gives
    // index 2. A position outside the list gives 0.
    for (int index = 0, offered = 0; index < std::ssize(entries); ++index)
        if (entries[index].m_bOn && offered++ == position) return index;
    return 0;
}

}  // namespace

CYdDataBase::CTypeSGT::CTypeSGT() {
    m_CaoZuo[0].m_bOn = m_CaoZuo[1].m_bOn = 1;
}

void CYdDataBase::CTypeSGT::Ini(int representation) {
    // The constructor has already switched on the first two operations; a table adds its other
    // three, and an annotation keeps just the first.
    if (representation == Table) m_CaoZuo[2].m_bOn = m_CaoZuo[3].m_bOn = m_CaoZuo[4].m_bOn = 1;
    if (representation == Annotation) m_CaoZuo[1].m_bOn = 0;
}

int CYdDataBase::CTypeSGT::SGTString(CString* names) const {
    return ListOffered(m_CaoZuo, names);
}

int CYdDataBase::CTypeSGT::GetCaoZuoSGT(int k) const {
    return IndexOfOffered(m_CaoZuo, k);
}

int CYdDataBase::SetTypeSGT() {
    m_TypeSGT[Detail].m_bOn = 1;
    for (int index = Detail; index <= Annotation; ++index) {
        CTypeSGT& representation = m_TypeSGT[index];
        representation.m_strName = Defaults[index].name;
        representation.Ini(index);
        CCaoZuoSGT* operation = representation.m_CaoZuo;
        for (const wchar_t* name : Defaults[index].operations) {
            if (name) operation->m_strName = name;
            // This compares addresses, not text, so a row must use the LabelOnPlan array itself to
            // get options 5 to 8 set.
            if (name == LabelOnPlan) std::fill_n(operation->m_nOption + FirstDrawOption, DrawOptionCount, 1);
            ++operation;
        }
    }
    return 1;
}

int CYdDataBase::SGTString(CString* names) const {
    return ListOffered(m_TypeSGT, names);
}

int CYdDataBase::GetTypeSGT(int k) const {
    return IndexOfOffered(m_TypeSGT, k);
}
