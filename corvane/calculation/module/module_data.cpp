// A module's data file and its file set.
#include <corvane/calculation/module/file_choice.h>
#include <corvane/calculation/module/file_marks.h>
#include <corvane/calculation/module/module_data.h>
#include <corvane/drawing/document/builder/sheet_builder.h>
#include <corvane/foundation/files/file_handle.h>
#include <corvane/foundation/files/work_folder.h>
#include <corvane/foundation/messages/messages.h>
#include <corvane/foundation/text/data_lines.h>
#include <corvane/foundation/text/scanner.h>
#include <corvane/foundation/text/text_stream.h>
#include <corvane/framework/core/file.h>
#include <corvane/geometry/structural/utilities.h>

#include <algorithm>

using namespace Corvane;

namespace {

// Reads and writes the mark line and base data of a module's file, names the files of its set and
// passes the data file to and from a path of the user's choice. Saving and loading must keep the
// same three lines and order of fields, since a field is known by its place alone. The design code
// G_guifan is shared by all data objects; it is saved with the data and compared on loading.
constexpr int DefaultDesignCode = 2010;
constexpr int BackupFile = 0;
constexpr int WorkDataFile = 1;

CString DesignCodeName(int year) {
    switch (year) {
        case 96: return L"水工规范(SL/T191-96)";
        case 2002: return L"规范(GB50010-2002)";
        case 2008: return L"水工规范(SL 191-2008)";
        case 2010: return L"规范(GB50010-2010)";
        // Any other year appears as its number: 2024 gives "规范(2024)".
        default: return Format(L"规范(%d)", year);
    }
}

/// From 1; 0 when there are no files.
int FileNumber(int index, int count) {
    // With a count of 3, index -1 and 0 give 1, index 2 gives 3 and index 7 gives 3 as well.
    return index >= count || count <= 0 ? count : std::max(index, 0) + 1;
}

CString NextDataLine(FILE* stream) {
    CString line;
    // An empty line takes the place of one that can't be read, so LoadBaseData goes through all
    // its fields even in a short file.
    return ReadDataLine(stream, line) ? line : CString();
}

}  // namespace

int G_guifan = DefaultDesignCode;

CYdDataBase::CYdDataBase() {
    // These two arrays have no initialisers in the class, so they hold no usable values until they
    // are filled here.
    std::ranges::fill(m_bJianTuOn, 1);
    std::ranges::fill(m_bJssOn, 1);
    SetTypeSGT();
}

int CYdDataBase::SetBiaoShi(FILE* stream, const wchar_t* mark, int withBaseData) {
    return FileMark::Write(stream, mark) && (!withBaseData || SaveBaseData(stream));
}

int CYdDataBase::CheckBiaoShi(FILE* stream, const wchar_t* mark, int withBaseData) {
    // The base data follow the mark line in the stream, so they are read only after the mark has
    // been accepted.
    return FileMark::Check(stream, mark) && (!withBaseData || LoadBaseData(stream));
}

int CYdDataBase::CheckMultiBiaoShi(FILE* stream, const wchar_t* marks, int withBaseData, int currentVersion) {
    const int version = FileMark::Version(stream, marks);
    if (version == 0) return 0;
    if (version < currentVersion) {
        const CString results = WorkFilePath(GetResFileName());
        // CFile::Remove throws for a file that isn't there, hence the test.
        if (QvJGFunEx::IsFileExisit(results)) CFile::Remove(results);
    }
    if (withBaseData) LoadBaseData(stream);
    return version;
}

// The file holds the fourth number of m_fBase before the third.

int CYdDataBase::SaveBaseData(FILE* stream) {
    const int* n = m_nBase;
    // The design code written is the current G_guifan, not m_nGuiFan, so the next load compares
    // with the one in force at saving.
    return PrintText(stream, L"%d,%d,%d,%d,%d,%d,%d,%d,%d\n", m_nBaseFlag, n[0], n[1], n[2], n[3], n[4], n[5], n[6],
                     G_guifan) &&
           PrintText(stream, L"%f,%f,%f,%f\n", m_fBase[0], m_fBase[1], m_fBase[3], m_fBase[2]) &&
           PrintText(stream, L"%s,%s\n", m_szBaseText1, m_szBaseText2) && FlushFile(stream);
}

int CYdDataBase::LoadBaseData(FILE* stream) {
    if (!stream) return 0;
    int* n = m_nBase;
    YDVsscanf::vsscanf(NextDataLine(stream), L"%d,%d,%d,%d,%d,%d,%d,%d,%d", &m_nBaseFlag, &n[0], &n[1], &n[2], &n[3],
                       &n[4], &n[5], &n[6], &m_nGuiFan);
    YDVsscanf::vsscanf(NextDataLine(stream), L"%f,%f,%f,%f", &m_fBase[0], &m_fBase[1], &m_fBase[3], &m_fBase[2]);
    YDVsscanf::vsscanf(NextDataLine(stream), L"%s,%s", m_szBaseText1, m_szBaseText2);
    // The scans' results aren't looked at: a stream that isn't null gives 1 however little it
    // held.
    return CheckGuiFanVer(0);
}

int CYdDataBase::CheckGuiFanVer(int /*unused*/) {
    // 0 is what a line without the ninth number leaves; such data count as computed under the 2010
    // code.
    if (m_nGuiFan == 0) m_nGuiFan = DefaultDesignCode;
    if (m_nGuiFan == G_guifan) return 1;
    CString current = DesignCodeName(G_guifan);
    // This adds to the message only; no data are changed here.
    if (G_guifan == 2010) current += L"\n  钢筋HPB235自动调整为HPB300";
    tell_error1(Report::Note, L"注意:\n  本项目上次采用%s计算过!\n  当前执行%s.", DesignCodeName(m_nGuiFan), current);
    return 1;
}

int CYdDataBase::ReadFromFile(CWnd* parent) {
    const std::optional<CString> path = ChooseFileToRead(parent, m_strProgram, m_strExt);
    // OnReadFile sees the chosen path before anything is copied, so a refusal leaves the work data
    // file as it was.
    if (!path || !OnReadFile(*path)) return 0;
    CopyModelFiles(*path, WorkFilePath(GetDataFileName(WorkDataFile)));
    return 1;
}

int CYdDataBase::WriteToFile(CWnd* parent) {
    const std::optional<CString> path = ChooseFileToWrite(parent, m_strProgram, m_strExt);
    if (!path) return 0;
    // Called before the copying, so whatever it writes to the work data file goes along to the
    // chosen path.
    OnWriteFile(*path);
    CopyModelFiles(WorkFilePath(GetDataFileName(WorkDataFile)), *path);
    return 1;
}

int CYdDataBase::CopyModelFiles(const wchar_t* /*source*/, const wchar_t* /*target*/) {
    return 0;
}

CString CYdDataBase::GetDataFileName(int which) {
    // 0 gives ".bak", any other number ".dat".
    return Format(which == BackupFile ? L"%s.bak" : L"%s.dat", m_strFileName);
}

CString CYdDataBase::GetResFileName() {
    return Format(m_bDawResult && m_nBaseFlag ? L"%s.daw" : L"%s.out", m_strFileName);
}

CString CYdDataBase::GetJtFileName(int sketch) {
    // The second of five sketches, index 1, ends in "_jt_02.dxf"; its field has the same number
    // and ends in ".chg".
    return Format(L"%s_jt_%02d.dxf", m_strFileName, FileNumber(sketch, m_nJianTu));
}

CString CYdDataBase::GetYunTuFileName(int sketch) {
    return Format(L"%s_jt_%02d.chg", m_strFileName, FileNumber(sketch, m_nJianTu));
}

CString CYdDataBase::GetJssFileName(int book) {
    return Format(L"%s_jss_%02d.rtf", m_strFileName, FileNumber(book, m_nJss));
}

int CYdDataBase::Remove_Result_Files(CString folder) {
    // The folder is put before each name as it stands, so it must end in a separator. Results are
    // ignored, and a file that doesn't exist is simply passed over.
    DeleteFileW(folder + GetDataFileName(BackupFile));
    DeleteFileW(folder + GetResFileName());
    // The names come from the same virtual functions that the writers use, so a host that
    // overrides them has its own files removed. The loop stops at 30 even for a larger count.
    for (int sketch = 0; sketch < std::min(m_nJianTu, MaxOutputs); ++sketch)
        DeleteFileW(folder + GetJtFileName(sketch));
    for (int book = 0; book < std::min(m_nJss, MaxOutputs); ++book) DeleteFileW(folder + GetJssFileName(book));
    return 1;
}

int CYdDataBase::bHaveCanShu() {
    return 0;
}

int CYdDataBase::DrawJianTu(CBase_SGT* drawing) {
    if (!drawing) return 0;
    drawing->Draw_Text(0, 0, 1000, 0, L"未完成");
    return 1;
}

int CYdDataBase::LoadData_Ex(const char* /*text*/) {
    return 0;
}
