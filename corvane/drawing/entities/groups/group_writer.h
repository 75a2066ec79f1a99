// Writes a DXF text group by group. All records write through it.
#pragma once

#include <corvane/drawing/entities/groups/group.h>
#include <corvane/foundation/text/text_writer.h>

#include <cstdio>

namespace Corvane {

/// The code line of a group to write: a number, right-justified in three columns, or the exact text of the line
/// for the few places where the files have always had other spacing ("  330").
struct CodeLine {
    constexpr CodeLine(int code) : number(code) {}
    template <std::size_t Size>
    constexpr CodeLine(const char (&line)[Size]) : text(line, Size - 1) {}

    int number = 0;
    std::string_view text;
};

/// Collects its output in blocks, so keep one writer over a whole file and ask `Flush` whether all went well.
/// It also flushes when it goes.
class CORVANE_API GroupWriter {
public:
    /// Borrows the stream; writing to null fails.
    explicit GroupWriter(FILE* stream) : m_Text(stream) {}

    /// A value of our own in plain ASCII, written as it stands.
    void Word(CodeLine code, std::string_view word);
    /// Any text, which reads back as it stands: what the file's code page can't hold, control characters and a
    /// backslash that would start such an escape are written as "\\U+" and four hexadecimal digits.
    void Text(CodeLine code, std::wstring_view text);
    void Integer(CodeLine code, int value);
    /// Upper-case hexadecimal.
    void Handle(CodeLine code, int handle);
    /// Fixed notation with 1 to 10 decimals. DXF has no way to say infinite or not-a-number: those are written as 0.
    void Real(CodeLine code, double value, int decimals = 10);
    /// Three reals with the codes `xCode`, `xCode` + 10 and `xCode` + 20.
    void Point(int xCode, const DxfPoint& point, int decimals = 10);

    /// Group 0, which starts a record.
    void Start(std::string_view name) { Word(GroupCode::Start, name); }
    /// Group 100, a subclass marker.
    void Subclass(std::string_view marker) { Word(GroupCode::Subclass, marker); }

    /// Hands everything so far to the stream. False when any write has failed.
    bool Flush() { return m_Text.Flush(); }
    /// Flushes and hands out the stream, for others to write to before this writer goes on.
    FILE* ReleaseStream() { return m_Text.ReleaseStream(); }
    /// Notes that such a write by others failed.
    void Fail() { m_Text.Fail(); }

private:
    void WriteCode(CodeLine code);

    TextWriter m_Text;
    std::string m_Value;  ///< The bytes of the value being written, kept to spare allocations.
};

}  // namespace Corvane
