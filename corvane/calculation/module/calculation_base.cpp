// Writes a module's sketches and books.
#include <corvane/calculation/book/rtf.h>
#include <corvane/calculation/module/calculation_base.h>
#include <corvane/calculation/module/module_data.h>
#include <corvane/drawing/document/builder/sheet_builder.h>
#include <corvane/foundation/files/work_folder.h>
#include <corvane/view3d/field/chang.h>

#include <algorithm>
#include <memory>

using Corvane::WorkFilePath;

// Has the derived class make a sketch or a book and brings the result into the work folder under
// the names that the data give.
int CJiSuanBase::WriteJianTu(CYdDataBase* data, int sketch, int withHatches) {
    if (!data) return 0;
    const std::unique_ptr<CBase_SGT> drawing(NewMemDxf());
    // The clamp keeps the index inside the array: sketch 40 reads the flag of entry 29.
    const bool hasField = data->m_bYunTu[std::clamp(sketch, 0, CYdDataBase::MaxOutputs - 1)];
    const std::unique_ptr<CChang> field = hasField ? std::make_unique<CChang>() : nullptr;
    if (MakeJianTu(sketch, drawing.get(), field.get()) == NoSketch) return 1;

    const bool drawingWritten = drawing->Write_MemDxf_To_File(WorkFilePath(data->GetJtFileName(sketch)), withHatches);
    // Written even when the drawing has failed; the two results are joined only afterwards.
    const bool fieldWritten = !field || field->SaveData(WorkFilePath(data->GetYunTuFileName(sketch)));
    return drawingWritten && fieldWritten;
}

int CJiSuanBase::WriteJiSuanShu(CYdDataBase* data, int book) {
    if (!data) return 0;
    if (data->m_bNoJss) return 1;
    CRTF writer;
    writer.Open(WorkFilePath(data->GetJssFileName(book)));
    MakeJiSuanShu(book, &writer);
    writer.Close();
    // Asked after Close, so that what happens on closing counts too.
    return writer.IsComplete();
}
