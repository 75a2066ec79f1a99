// The mark line of a module's files.
#include <corvane/calculation/module/file_marks.h>
#include <corvane/foundation/files/file_handle.h>
#include <corvane/foundation/text/string_lists.h>
#include <corvane/foundation/text/text_stream.h>
#include <corvane/framework/windows/message_box.h>

namespace Corvane::FileMark {

// Writes, checks and identifies the mark line of a file, taking up one line of the stream each
// time.
bool Write(FILE* stream, const wchar_t* mark) {
    return PrintText(stream, L"##%s\n", CString(mark)) && FlushFile(stream);
}

bool Check(FILE* stream, const wchar_t* mark, const wchar_t* complaint) {
    CString line;
    // The mark may stand anywhere in the line, so a longer mark that contains it passes too. A
    // null mark brings the complaint without reading.
    if (mark && ReadLine(stream, line) && line.Find(mark) >= 0) return true;
    AfxMessageBox(complaint);
    return false;
}

int Version(FILE* stream, const wchar_t* marks) {
    if (!stream || !marks) return 0;
    CString line;
    ReadLine(stream, line);
    const CString wholeMark = line.Mid(line.View().starts_with(L"##") ? 2 : 0).Trim();

    CStringArray parts;
    CompartString2(marks, parts, L";");
    int firstContained = 0;
    for (int version = 1; version <= parts.GetSize(); ++version) {
        const CString& part = parts[version - 1].Trim();
        // An empty part would be found in every line. It is passed over but keeps its number.
        if (part.IsEmpty()) continue;
        if (part == wholeMark) return version;
        // Only noted, as an equal part may follow: for "V1;V12" and the line "##V12" this notes 1,
        // and the next round returns 2.
        if (firstContained == 0 && line.Find(part) >= 0) firstContained = version;
    }
    if (firstContained == 0) AfxMessageBox(WrongType);
    return firstContained;
}

}  // namespace Corvane::FileMark
