// Draws the sample sheet, saves it as sheet.dxf in the current folder and shows it.
#include <corvane/display/viewer/drawing_dialog.h>
#include <corvane/foundation/messages/messages.h>
#include <corvane/framework/windows/application.h>

#include <memory>

#include "sample_sheet.h"

namespace {

CString BesideTheProgram(const wchar_t* name) {
    wchar_t program[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, program, MAX_PATH);
    const CString path = program;
    return path.Left(path.ReverseFind(L'\\') + 1) + name;
}

class SheetApp : public CWinApp {
public:
    BOOL InitInstance() override {
        const std::unique_ptr<CBase_SGT> sheet(NewMemDxf());
        DrawSampleSheet(*sheet, BesideTheProgram(L"sheet.pat"));
        if (!sheet->Write_MemDxf_To_File2000(L"sheet.dxf")) tell_error(Corvane::Report::Warning, L"无法保存 sheet.dxf");
        Show_DXF(sheet.get());
        return FALSE;  // The dialog was all there is to do.
    }
};

}  // namespace

CORVANE_APPLICATION(SheetApp)
