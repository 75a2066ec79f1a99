// CYdDataBase: the input data of a calculation module and the files that belong to it.
#pragma once

#include <corvane/export.h>
#include <corvane/framework/core/string.h>

#include <cstdio>

class CBase_SGT;
class CWnd;

/// The year of the design code (guifan) that calculations follow. The host sets it; 2010 at load.
extern CORVANE_API int G_guifan;

/// One operation (caozuo) of a drawing representation.
class CCaoZuoSGT {
public:
    int m_bOn = 0;  ///< It is offered.
    CString m_strName;
    int m_nOption[20] = {1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 1};  ///< The switch of each label.
    CString m_strOption[20] = {L"构件代号",    L"剖面代号",   L"详图比例 1:", L"剖面比例 1:",
                               L"剖面比例 2:", L"是否画配筋", L"是否画外框",  L"是否画编号",
                               L"是否画尺寸",  L"钢筋起始号", L"出图比例 1:"};
};

/// A host derives its data from this, and sets the names, counts and titles in its constructor. File names are
/// relative to `G_strWorkPath`. Functions that write give 1, or 0 when the write failed.
class CORVANE_API CYdDataBase {
public:
    /// The most sketches, and the most books.
    static constexpr int MaxOutputs = 30;

    /// One way to show the results in a construction drawing (SGT).
    class CORVANE_API CTypeSGT {
    public:
        /// Offers the first two operations.
        CTypeSGT();
        /// Adjusts the offer for representation 2 (all five operations) or 3 (not the second).
        void Ini(int representation);
        /// Fills an array of five with the names of the offered operations and returns their number.
        int SGTString(CString* names) const;
        /// The index of the k-th offered operation, counted from 0; 0 when there is none.
        int GetCaoZuoSGT(int k) const;

        int m_bOn = 0;  ///< It is offered.
        CString m_strName;
        CCaoZuoSGT m_CaoZuo[5];  ///< Its operations.
    };

    CYdDataBase();
    CYdDataBase(const CYdDataBase&) = default;
    CYdDataBase& operator=(const CYdDataBase&) = default;
    virtual ~CYdDataBase() = default;

    // The data file.

    /// Writes the mark (biaoshi) line and, where asked, the base data.
    virtual int SetBiaoShi(FILE* stream, const wchar_t* mark, int withBaseData);
    /// Reads them. When the line does not contain the mark: a message box and 0.
    virtual int CheckBiaoShi(FILE* stream, const wchar_t* mark, int withBaseData);
    /// The same for marks from the oldest to the newest, separated by ";". Returns the file's version, from 1. For a
    /// version below the current one the result file is removed; `CFileException` is thrown when it can't be.
    int CheckMultiBiaoShi(FILE* stream, const wchar_t* marks, int withBaseData, int currentVersion);
    int SaveBaseData(FILE* stream);
    /// A missing field reads as 0 or empty. Then checks the design code. 0 for a null stream.
    int LoadBaseData(FILE* stream);
    /// Warns in the prompt window when the data were last computed under another design code. Returns 1.
    int CheckGuiFanVer(int unused);

    /// Lets the user choose a file, and has it copied to the work data file. 1 when one was chosen and accepted.
    int ReadFromFile(CWnd* parent);
    /// Lets the user choose a name, and has the work data file copied to it. 1 when one was chosen.
    int WriteToFile(CWnd* parent);
    /// Comes before that copying. 0 refuses the file.
    virtual int OnReadFile(const wchar_t* path) = 0;
    /// Comes before that copying; the result is not used.
    virtual int OnWriteFile(const wchar_t* path) = 0;
    /// The host copies its data file here; the base copies nothing and returns 0.
    virtual int CopyModelFiles(const wchar_t* source, const wchar_t* target);

    // The file set. An index is limited to the sketches or books that there are.

    /// The data file, or for 0 its backup.
    virtual CString GetDataFileName(int which);
    virtual CString GetResFileName();
    /// A sketch (jiantu), its contour field (yuntu) and a book (jisuanshu).
    virtual CString GetJtFileName(int sketch);
    virtual CString GetYunTuFileName(int sketch);
    virtual CString GetJssFileName(int book);
    /// Removes the backup, the result file, the sketches and the books from a folder; the fields stay. Returns 1.
    virtual int Remove_Result_Files(CString folder);

    // The drawing representations.

    /// Names the representations and their operations, and offers the first. Returns 1.
    int SetTypeSGT();
    /// Fills an array of four with the names of the offered representations and returns their number.
    int SGTString(CString* names) const;
    /// The index of the k-th offered representation, counted from 0; 0 when there is none.
    int GetTypeSGT(int k) const;

    // For the host to override and call.

    /// Whether the module has parameters (canshu); here 0.
    virtual int bHaveCanShu();
    /// Here it draws the words "未完成" (unfinished).
    virtual int DrawJianTu(CBase_SGT* drawing);
    /// Here 0.
    virtual int LoadData_Ex(const char* text);

    CString m_strExt = L"RZ4";            ///< Of the files that the user saves, without the dot.
    CString m_strName = L"NONAME";        ///< The name of the data; kept for the host.
    CString m_strFileName = L"NONAME";    ///< Every file of the set is named after this.
    CString m_strProgram = L"Stramwell";  ///< Shown in the file dialogs.
    /// The module's title; kept for the host.
    CString m_strTitle = L"配筋修改与承载力验算";
    int m_bDawResult = 0;  ///< With `m_nBaseFlag`: the result file ends in ".daw", not ".out".
    int m_bNoJss = 0;      ///< The module writes no book.

    int m_nJianTu = 0;  ///< The number of sketches, their titles, and which come with a contour field.
    CString m_strJianTu[MaxOutputs];
    int m_bYunTu[MaxOutputs] = {};
    int m_nJss = 0;  ///< The number of books, and their titles.
    CString m_strJss[MaxOutputs] = {L"简化计算书", L"详细计算书"};
    CTypeSGT m_TypeSGT[4];  ///< The drawing representations; see `SetTypeSGT`.

    /// The base data: a flag that with `m_bDawResult` names the result file, two texts, four numbers and seven
    /// switches. The texts hold no comma, blank or tab.
    int m_nBaseFlag = 0;
    wchar_t m_szBaseText1[100] = L"";
    wchar_t m_szBaseText2[100] = L"1-1";
    float m_fBase[4] = {20, 20, 20, 100};
    int m_nBase[7] = {1, 1, 1, 1, 0, 0, 1};
    int m_nGuiFan = G_guifan;  ///< The design code that the data were last computed with.

    /// Kept for the host, as are the rest; the library reads none of them.
    int m_bExtFunc = 0;
    CString m_strExtFunc = L"附加功能";
    int m_bExtMenu = 0;
    CString m_strExtMenu = L"附加菜单...";
    int m_nHostValue[6] = {};
    int m_nHostOption[7] = {1, 1, 0, 1, 1, 0, 0};
    int m_nHostState[3] = {1, 0, 0};
    int m_bJianTuOn[MaxOutputs];  ///< All 1.
    int m_nJianTuOption[MaxOutputs] = {};
    int m_bJssOn[MaxOutputs];  ///< All 1.
};
