// Reads a DXF text group by group. All records read through it.
#pragma once

#include <corvane/drawing/entities/groups/group.h>
#include <corvane/foundation/text/line_reader.h>

#include <cstdint>
#include <cstdio>
#include <string>

namespace Corvane {

/// Reads ahead in blocks, so keep one reader over a whole file. When it goes, the stream stands before the first
/// group that was not taken.
class CORVANE_API GroupReader {
public:
    /// Borrows the stream; null reads as an empty file.
    explicit GroupReader(FILE* stream) : m_Lines(stream) {}
    ~GroupReader();
    GroupReader(const GroupReader&) = delete;
    GroupReader& operator=(const GroupReader&) = delete;

    /// Takes the next group; null at the end of the file.
    const Group* Next();
    /// Takes the next group of the current record; null before a group 0 and at the end of the file.
    /// `while (const Group* group = reader.NextInRecord())` walks a record.
    const Group* NextInRecord();
    /// Shows the next group without taking it; null at the end of the file.
    const Group* Peek();
    /// Returns the group taken last, so that it is taken again. Only one can be returned.
    void PutBack();
    /// Takes one group and says whether it starts a record of this name.
    bool OpenRecord(std::string_view name);

    /// The place before the next group, for `Seek`.
    std::int64_t Tell();
    /// Goes to a place that `Tell` gave, or with 0 to the start of the file.
    void Seek(std::int64_t place);

    /// The code page of the file's text from here on; 0 for that of text files.
    void SetCodePage(unsigned codePage) { m_Group.codePage = codePage; }

    /// Puts the stream before the next group and hands it out. Reading later resumes wherever the stream then stands.
    FILE* ReleaseStream();

    /// Counts a text that a record could not hold whole, for the reading to tell of.
    void CountCutText() { ++m_nCutTexts; }
    /// How many texts were cut since the reader was made.
    int CutTexts() const { return m_nCutTexts; }

private:
    bool ReadGroup();
    void ForgetGroup();

    LineReader m_Lines;
    Group m_Group;                   ///< The group read last.
    std::int64_t m_nGroupPlace = 0;  ///< Where it starts.
    bool m_bHasGroup = false;
    bool m_bPutBack = false;
    int m_nCutTexts = 0;
};

}  // namespace Corvane
