// CYdResultBase: the results of a calculation module.
#pragma once

#include <corvane/export.h>

#include <cstdio>

/// Gives a host's result files the mark (biaoshi) line of its data files.
class CORVANE_API CYdResultBase {
public:
    virtual ~CYdResultBase() = default;

    /// 0 when the write fails.
    virtual int SetBiaoShi(FILE* stream, const wchar_t* mark);
    /// When the next line does not contain the mark: a message box and 0.
    virtual int CheckBiaoShi(FILE* stream, const wchar_t* mark);
    /// The same for marks separated by ";". Returns the position of the file's mark, from 1.
    int CheckMultiBiaoShi(FILE* stream, const wchar_t* marks);

    /// For the host to override and call; here they do nothing and give 0.
    virtual int LoadData(const wchar_t* /*path*/) { return 0; }
    virtual int SaveData(const wchar_t* /*path*/) { return 0; }
    virtual int SaveData_Ex(char* /*text*/) { return 0; }
};
