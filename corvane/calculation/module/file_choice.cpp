// The open and save dialogs of a module.
#include <corvane/calculation/module/file_choice.h>
#include <corvane/foundation/files/file_tools.h>
#include <corvane/framework/controls/file_dialog.h>
#include <corvane/framework/core/format.h>
#include <corvane/framework/windows/message_box.h>
#include <corvane/geometry/structural/utilities.h>

namespace Corvane {
namespace {

// Shows the dialogs in which the user picks a module's file to open or save. Both ways share one
// set-up of the dialog. For saving, the extension is then put right, and a name changed by that is
// checked again for an existing file.
constexpr DWORD PathCapacity = 256;

std::optional<CString> Choose(bool toRead, CWnd* parent, const CString& program, const CString& extension) {
    // The filter's double bar ends the list of file types.
    CFileDialog dialog(toRead, nullptr, Format(L"*.%s", extension), OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                       Format(L"%s文件(*.%s)||", program, extension), parent);
    dialog.m_ofn.nMaxFile = PathCapacity;
    if (dialog.DoModal() != IDOK) return std::nullopt;
    return dialog.GetPathName();
}

}  // namespace

std::optional<CString> ChooseFileToRead(CWnd* parent, const CString& program, const CString& extension) {
    return Choose(true, parent, program, extension);
}

std::optional<CString> ChooseFileToWrite(CWnd* parent, const CString& program, const CString& extension) {
    const std::optional<CString> typed = Choose(false, parent, program, extension);
    if (!typed) return std::nullopt;
    // With the extension RZ4 a typed "plan" becomes PLAN.RZ4. A change of case alone still names
    // the same file and brings no second question.
    const CString path = ConfirmFileExt(*typed, extension);
    // The dialog has only asked about the name as it was typed.
    const bool replacesAnother = path.CompareNoCase(*typed) != 0 && QvJGFunEx::IsFileExisit(path);
    // No is the default button, so pressing Enter keeps the existing file.
    if (replacesAnother && AfxMessageBox(Format(L"%s 已存在。\n要替换它吗？", path), MB_YESNO | MB_DEFBUTTON2) != IDYES)
        return std::nullopt;
    return path;
}

}  // namespace Corvane
