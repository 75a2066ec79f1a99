// CYdBaseData: a named list of queries (chaxun) and the files that they produced.
#pragma once

#include <corvane/export.h>
#include <corvane/framework/core/string.h>

#include <cstdio>

class CWnd;

/// A host derives its query data from this. File names are relative to `G_strWorkPath`.
class CORVANE_API CYdBaseData {
public:
    /// The most entries.
    static constexpr int MaxEntries = 30;

    CYdBaseData() = default;
    CYdBaseData(const CYdBaseData&) = default;
    /// Takes only the two names and the entries.
    CYdBaseData& operator=(const CYdBaseData& other);
    virtual ~CYdBaseData() = default;

    /// The host reads and writes its file here, and gives 0 for a failure. The base does nothing.
    virtual int LoadData(const wchar_t* /*path*/) { return 1; }
    virtual int SaveData(const wchar_t* /*path*/) { return 1; }
    virtual int SetFileName(CString /*name*/) { return 0; }
    /// Calls `SetFileName` with the path's name, without folder and extension. Returns 1.
    int SetFileName_(const wchar_t* path);

    /// Writes the name and a line for each entry. 0 when the write fails.
    int SaveData(FILE* stream);
    /// Reads the name alone, wherever it stands; without one the name stays. 0 for a null stream.
    int LoadData(FILE* stream);
    /// Writes the mark (biaoshi) line. 0 when the write fails.
    int SetBiaoShi(FILE* stream, const wchar_t* mark);
    /// When the next line does not contain the mark: a message box and 0.
    int CheckBiaoShi(FILE* stream, const wchar_t* mark);
    /// The same for marks from the oldest to the newest, separated by ";". Returns the file's version, from 1. For a
    /// version below the current one the entries' files are removed.
    int CheckMultiBiaoShi(FILE* stream, const wchar_t* marks, int currentVersion);

    /// Both let the user choose a file and hand it to `LoadData` or `SaveData`. 0 when cancelled or when that fails.
    int ReadFromFile(CWnd* parent);
    int WriteToFile(CWnd* parent);

    /// The index is limited to the entries; without any, the name is empty.
    CString GetDxfFileName(int entry) const;
    CString GetRtfFileName(int entry) const;
    CString GetChgFileName(int entry) const;
    /// Removes the entries' files as far as it can. Returns 1.
    int Remove_Result_Files();

    CString m_strProgram;               ///< Shown in the file dialogs.
    CString m_strExt;                   ///< Without the dot.
    CString m_strName;                  ///< The query's name, on the file's "##Name" line.
    CString m_strFileName = L"NONAME";  ///< Kept for the host.

    int m_nChaXun = 1;  ///< The number of entries; then their titles, drawings, books and contour fields.
    CString m_strChaXun[MaxEntries] = {L"查询内容"};
    CString m_strDxf[MaxEntries] = {L"NONAME.DXF"};
    CString m_strRtf[MaxEntries] = {L"NONAME.RTF"};
    CString m_strChg[MaxEntries];  ///< Empty for none.

    /// Kept for the host, as is the next.
    int m_nHostValue[2] = {};
    CString m_strHostList[2][MaxEntries];

private:
    int EntryCount() const;
    CString NameOf(const CString* names, int entry) const;
};
