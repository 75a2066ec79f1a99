// The exception of the matrix classes.
#include <corvane/foundation/matrix/matrix_exception.h>

// Fills the exception's fields, cutting the file name to MAX_PATH characters so that the
// zero-filled array keeps its terminator.
CITE_Exception::CITE_Exception(const char* sourceFile, int line, const CString& message)
    : m_nLine(line), m_strMessage(message.IsEmpty() ? CString(L"__UNKNOWN__") : message) {
    if (sourceFile) std::string_view(sourceFile).copy(m_szFile, sizeof m_szFile - 1);
}

CITE_Exception::~CITE_Exception() = default;
