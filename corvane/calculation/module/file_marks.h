// The first line of a module's files, "##" and a mark (biaoshi), which says whose file it is.
#pragma once

#include <corvane/framework/core/string.h>

#include <cstdio>

namespace Corvane::FileMark {

inline constexpr wchar_t WrongType[] = L"文件类型不匹配 !";

/// False when the line did not reach the file.
bool Write(FILE* stream, const wchar_t* mark);
/// Whether the next line contains the mark; if not, the complaint is shown.
bool Check(FILE* stream, const wchar_t* mark, const wchar_t* complaint = WrongType);
/// The position, from 1, of the next line's mark in a list separated by ";". A part that equals it wins over one that
/// it only contains. Without either, a complaint is shown and the result is 0.
int Version(FILE* stream, const wchar_t* marks);

}  // namespace Corvane::FileMark
