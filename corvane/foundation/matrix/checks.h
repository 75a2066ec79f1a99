// How the matrix operations refuse their arguments.
#pragma once

#include <corvane/foundation/matrix/matrix_exception.h>

#include <source_location>

namespace Corvane {

/// Throws CITE_Exception, naming the caller's line, unless the condition holds.
inline void RequireOfMatrix(bool condition, const wchar_t* message = L"CMatrix error: 数组下标越界！",
                            std::source_location where = std::source_location::current()) {
    if (!condition) throw CITE_Exception("matrix", static_cast<int>(where.line()), message);
}

}  // namespace Corvane
