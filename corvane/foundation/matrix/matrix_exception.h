// The exception of the matrix classes.
#pragma once

#include <corvane/export.h>
#include <corvane/framework/core/string.h>

/// A bad index, dimension or record. It is thrown by value.
class CORVANE_API CITE_Exception {
public:
    /// An empty message becomes "__UNKNOWN__".
    CITE_Exception(const char* sourceFile, int line, const CString& message);
    CITE_Exception(const CITE_Exception&) = default;
    CITE_Exception& operator=(const CITE_Exception&) = default;
    virtual ~CITE_Exception();

    char m_szFile[MAX_PATH + 1] = "";  ///< Where the fault was found: "matrix" for the matrix classes.
    int m_nLine = 0;                   ///< The source line that threw.
    int m_nCode = -1;                  ///< Always -1.
    CString m_strMessage;              ///< What went wrong, as "CMatrix error: 数组下标越界！".
};
