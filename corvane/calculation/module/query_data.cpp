// A list of queries and its file.
#include <corvane/calculation/module/file_choice.h>
#include <corvane/calculation/module/file_marks.h>
#include <corvane/calculation/module/query_data.h>
#include <corvane/foundation/files/file_handle.h>
#include <corvane/foundation/files/work_folder.h>
#include <corvane/foundation/text/text_stream.h>

#include <algorithm>

using namespace Corvane;

// Saves and reloads a query list's name, and manages the result files named by its entries. The
// file choosers hand a path to the virtual overloads that a host overrides, while the stream
// overloads do the text work. Entries are written, removed and looked up within EntryCount, but
// this assignment copies m_nChaXun unclamped, with all 30 slots of each array.
CYdBaseData& CYdBaseData::operator=(const CYdBaseData& other) {
    m_strName = other.m_strName;
    m_strFileName = other.m_strFileName;
    m_nChaXun = other.m_nChaXun;
    for (int entry = 0; entry < MaxEntries; ++entry) {
        m_strChaXun[entry] = other.m_strChaXun[entry];
        m_strDxf[entry] = other.m_strDxf[entry];
        m_strRtf[entry] = other.m_strRtf[entry];
        m_strChg[entry] = other.m_strChg[entry];
    }
    return *this;
}

int CYdBaseData::SetFileName_(const wchar_t* path) {
    const CString whole = path;
    // Without a separator, npos + 1 wraps to 0 and the whole text stays; without a dot, rfind
    // gives npos and nothing is cut. "work/a.b.dat" gives "a.b".
    const std::wstring_view name = whole.View().substr(whole.View().find_last_of(L"\\/:") + 1);
    SetFileName(name.substr(0, name.rfind(L'.')));
    return 1;
}

int CYdBaseData::SaveData(FILE* stream) {
    CString text = Format(L"##Name %s\n", m_strName);
    for (int entry = 0; entry < EntryCount(); ++entry)
        text.AppendFormat(L"##ChaXun %s %s %s %s\n", m_strChaXun[entry], m_strDxf[entry], m_strRtf[entry],
                          m_strChg[entry]);
    return WriteText(stream, text) && FlushFile(stream);
}

int CYdBaseData::LoadData(FILE* stream) {
    constexpr int NameStart = std::wstring_view(L"##Name ").size();
    if (!stream) return 0;
    std::rewind(stream);
    for (CString line; ReadLine(stream, line) && line.View().ends_with(L'\n');) {
        if (line.Find(L"##Name") < 0) continue;
        m_strName = WithoutLineEnd(line).Mid(NameStart);
        break;
    }
    return 1;
}

int CYdBaseData::SetBiaoShi(FILE* stream, const wchar_t* mark) {
    return FileMark::Write(stream, mark);
}

int CYdBaseData::CheckBiaoShi(FILE* stream, const wchar_t* mark) {
    return FileMark::Check(stream, mark, L"文件内容错误 !");
}

int CYdBaseData::CheckMultiBiaoShi(FILE* stream, const wchar_t* marks, int currentVersion) {
    const int version = FileMark::Version(stream, marks);
    // Version 0 means that no mark matched, and nothing is removed. With currentVersion 3, a file
    // with the second mark loses its entries' files, and 2 is still returned.
    if (version != 0 && version < currentVersion) Remove_Result_Files();
    return version;
}

int CYdBaseData::ReadFromFile(CWnd* parent) {
    const std::optional<CString> path = ChooseFileToRead(parent, m_strProgram, m_strExt);
    return path && LoadData(*path);
}

int CYdBaseData::WriteToFile(CWnd* parent) {
    const std::optional<CString> path = ChooseFileToWrite(parent, m_strProgram, m_strExt);
    return path && SaveData(*path);
}

CString CYdBaseData::GetDxfFileName(int entry) const {
    return NameOf(m_strDxf, entry);
}

CString CYdBaseData::GetRtfFileName(int entry) const {
    return NameOf(m_strRtf, entry);
}

CString CYdBaseData::GetChgFileName(int entry) const {
    return NameOf(m_strChg, entry);
}

int CYdBaseData::Remove_Result_Files() {
    for (const CString* names : {m_strDxf, m_strRtf, m_strChg})
        for (int entry = 0; entry < EntryCount(); ++entry)
            if (!names[entry].IsEmpty()) RemoveFile_InWorkPath(names[entry]);
    return 1;
}

int CYdBaseData::EntryCount() const {
    // The count is a public field, and the arrays hold 30: 35 counts as 30, and -1 as 0.
    return std::clamp(m_nChaXun, 0, MaxEntries);
}

CString CYdBaseData::NameOf(const CString* names, int entry) const {
    // Without entries the upper bound would be -1, below the lower one, which std::clamp does not
    // allow. With three entries, index 7 gives the third name and -1 the first.
    return EntryCount() > 0 ? names[std::clamp(entry, 0, EntryCount() - 1)] : CString();
}
