// A form of labelled values.
#include <corvane/tables/bound/input_form.h>

namespace {

constexpr int LabelColumn = 1;
constexpr int ValueColumn = 2;

}  // namespace

CEasyInput::CEasyInput(int nLabelWidth, int nValueWidth) {
    const int boundaries[] = {0, nLabelWidth, Corvane::WrappingSum(nLabelWidth, nValueWidth), -1};
    IniEasyTable(0, 0, boundaries);
}

int CEasyInput::AddRow(const CString& label) {
    AddText(++m_nEasyHangNum, LabelColumn, L"%s", label);
    return m_nEasyHangNum;
}

CETCell* CEasyInput::AddText(CString label, const wchar_t* format, Corvane::FormatArguments arguments) {
    std::wstring text;
    Corvane::AppendFormatted(text, format, arguments);
    return AddText(AddRow(label), ValueColumn, L"%s", text);
}

CETCell* CEasyInput::AddInt(CString label, int* value, int n, const CString* texts, const int* bitmapIds,
                            const CString* values, int bEdit) {
    return AddInt(AddRow(label), ValueColumn, value, n, texts, bitmapIds, values, bEdit);
}

CETCell* CEasyInput::AddFloat(CString label, float* value, const wchar_t* format, int n, const CString* texts,
                              int bEdit) {
    return AddFloat(AddRow(label), ValueColumn, value, format, n, texts, bEdit);
}

CETCell* CEasyInput::AddDouble(CString label, double* value, const wchar_t* format, int n, const CString* texts,
                               int bEdit) {
    return AddDouble(AddRow(label), ValueColumn, value, format, n, texts, bEdit);
}

CETCell* CEasyInput::AddChar(CString label, Corvane::TextBuffer value, int n, const CString* texts, int bEdit) {
    return AddChar(AddRow(label), ValueColumn, value, n, texts, bEdit);
}

CETCell* CEasyInput::AddCString(CString label, CString* value, int n, const CString* texts, int bEdit) {
    return AddCString(AddRow(label), ValueColumn, value, n, texts, bEdit);
}

CETCell* CEasyInput::AddCStringEx(CString label, CString* value, int n, const CString* texts, const CString* values,
                                  int bEdit) {
    return AddCStringEx(AddRow(label), ValueColumn, value, n, texts, values, bEdit);
}

CETCell* CEasyInput::AddCheck(CString label, int* value, const CString* texts) {
    return AddCheck(AddRow(label), ValueColumn, value, texts);
}
