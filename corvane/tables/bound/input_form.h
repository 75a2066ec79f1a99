// A form of labelled values.
#pragma once

#include <corvane/export.h>
#include <corvane/tables/bound/easy_table_wnd.h>

/// A cell-bound table of two columns without titles. Each Add operation appends a row with the label, shown as it
/// stands, and returns the value cell; its other arguments are those of the table's operation of the same name.
class CORVANE_API CEasyInput : public CEasyTableWnd {
public:
    /// The widths are pixels.
    explicit CEasyInput(int nLabelWidth = 100, int nValueWidth = 100);

    /// A fixed text, formatted like printf.
    template <class... Args>
    CETCell* AddText(CString label, const wchar_t* format, const Args&... args) {
        return AddText(label, format, Corvane::FormatArguments{Corvane::FormatArgument(args)...});
    }
    /// Every labelled text goes through here, and its label and value through the table's `AddText`.
    virtual CETCell* AddText(CString label, const wchar_t* format, Corvane::FormatArguments arguments);
    virtual CETCell* AddInt(CString label, int* value, int n = 0, const CString* texts = nullptr,
                            const int* bitmapIds = nullptr, const CString* values = nullptr, int bEdit = 0);
    virtual CETCell* AddFloat(CString label, float* value, const wchar_t* format, int n = 0,
                              const CString* texts = nullptr, int bEdit = 0);
    virtual CETCell* AddDouble(CString label, double* value, const wchar_t* format, int n = 0,
                               const CString* texts = nullptr, int bEdit = 0);
    virtual CETCell* AddChar(CString label, Corvane::TextBuffer value, int n = 0, const CString* texts = nullptr,
                             int bEdit = 0);
    virtual CETCell* AddCString(CString label, CString* value, int n = 0, const CString* texts = nullptr,
                                int bEdit = 0);
    virtual CETCell* AddCStringEx(CString label, CString* value, int n = 0, const CString* texts = nullptr,
                                  const CString* values = nullptr, int bEdit = 0);
    virtual CETCell* AddCheck(CString label, int* value, const CString* texts = nullptr);

    using CEasyTableWnd::AddChar;
    using CEasyTableWnd::AddCheck;
    using CEasyTableWnd::AddCString;
    using CEasyTableWnd::AddCStringEx;
    using CEasyTableWnd::AddDouble;
    using CEasyTableWnd::AddFloat;
    using CEasyTableWnd::AddInt;
    using CEasyTableWnd::AddText;

private:
    int AddRow(const CString& label);
};
