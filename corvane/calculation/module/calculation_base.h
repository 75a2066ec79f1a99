// CJiSuanBase: the calculation (jisuan) of a module, which turns its sketches and books into files.
#pragma once

#include <corvane/export.h>

class CBase_SGT;
class CChang;
class CRTF;
class CYdDataBase;

/// A host derives its calculation (JiSuan) from this and supplies the two Make operations, which must not keep their
/// pointers.
class CORVANE_API CJiSuanBase {
public:
    /// What `MakeJianTu` returns for a sketch that does not exist.
    static constexpr int NoSketch = -1;

    virtual ~CJiSuanBase() = default;

    /// Writes a sketch (jiantu) as DXF R12 into the work folder, with its contour field where the data ask for one.
    /// 0 when a file could not be written; its earlier version is then whole. 1 for `NoSketch`, which writes nothing.
    virtual int WriteJianTu(CYdDataBase* data, int sketch, int withHatches);
    /// Writes a book (jisuanshu) likewise. 1 at once for a module without books.
    virtual int WriteJiSuanShu(CYdDataBase* data, int book);

    /// Draws a sketch, and fills the field unless that is null.
    virtual int MakeJianTu(int sketch, CBase_SGT* drawing, CChang* field) = 0;
    /// Writes a book into the open writer. The result is not used.
    virtual int MakeJiSuanShu(int book, CRTF* writer) = 0;

    /// A common interface through which a host program drives its modules. The library calls none of these; here
    /// the first four give 1, the next two 0 and the last 1. Jss is a calculation book (JiSuanShu).
    virtual int Calculate() { return 1; }
    virtual int CreatePrompt() { return 1; }
    virtual int ExtFunc() { return 1; }
    virtual int ExtMenuItem() { return 1; }
    virtual int IsReFormJss() { return 0; }
    virtual int ReFormJss_ForRes() { return 0; }
    virtual int EndACADConect(int, int) { return 1; }
};
