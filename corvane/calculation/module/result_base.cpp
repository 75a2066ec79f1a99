// The mark line of a result file.
#include <corvane/calculation/module/file_marks.h>
#include <corvane/calculation/module/result_base.h>

using namespace Corvane;

// Forwards the mark line's work to FileMark; unlike the query data, CheckBiaoShi passes no message
// text, and CheckMultiBiaoShi removes no files for an old version.
int CYdResultBase::SetBiaoShi(FILE* stream, const wchar_t* mark) {
    return FileMark::Write(stream, mark);
}

int CYdResultBase::CheckBiaoShi(FILE* stream, const wchar_t* mark) {
    return FileMark::Check(stream, mark);
}

int CYdResultBase::CheckMultiBiaoShi(FILE* stream, const wchar_t* marks) {
    return FileMark::Version(stream, marks);
}
