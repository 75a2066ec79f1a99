// CDataBaseFile: a text file of named sections of "key = value" lines, with an index at its end.
#pragma once

#include <corvane/calculation/module/sectioned_file_lines.h>
#include <corvane/export.h>
#include <corvane/foundation/files/replacing_file.h>
#include <corvane/framework/core/format.h>
#include <corvane/framework/core/object.h>

#include <cstdio>
#include <map>
#include <optional>
#include <utility>
#include <vector>

/// See docs/formats/module.md. Names, values and free lines are formatted like printf and cut to 299 characters.
/// Functions that write give 0 without a file that is open for writing, and when the write fails. A file is written
/// beside the earlier one, which it replaces only when `Close_File` has written all of it.
class CORVANE_API CDataBaseFile : public CObject {
public:
    enum IO_MODE { IO_READ = 0, IO_WRITE = 1 };
    /// The characters of a name or a value, with its terminator.
    static constexpr int TextCapacity = 300;

    CDataBaseFile() = default;
    CDataBaseFile(const CDataBaseFile&) = delete;
    CDataBaseFile& operator=(const CDataBaseFile&) = delete;
    /// Closes the file as `Close_File` does.
    ~CDataBaseFile() override;

    /// Opens a file of the work folder. 0 on failure, which is reported for writing only. A file to read that has lost
    /// its end, or whose index points past it, is reported once as damaged; its whole sections still read. A section
    /// reads what its text holds after an edit by hand; the index only helps to find it, and where the two disagree
    /// the file is reported once (docs/formats/module.md).
    int Open_File(const wchar_t* name, IO_MODE mode);
    /// Writes the index of a written file, closes the file and decrements `YD_OpenFileNum`. A written file then takes
    /// the earlier one's place; 0, with the earlier file as it was, when any of its writes failed.
    int Close_File();
    /// Forgets the sections and the items.
    void Clear_Map();

    // Writing.

    void Write_FileVersion(const wchar_t* text);
    /// Starts a section. After a name that was used before, no item is written until the next section.
    template <class... Args>
    void Begin_Segment(const wchar_t* format, const Args&... args) {
        BeginSection(Formatted(format, args...));
    }
    /// Keeps a value for `Write_Segment`. A key keeps its first value.
    template <class... Args>
    void Add_Item(const wchar_t* key, const wchar_t* format, const Args&... args) {
        m_mapItem.try_emplace(key, Formatted(format, args...));
    }
    /// Writes the kept values and ends the section.
    int Write_Segment();
    /// Writes a value at once, without up to three final line feeds; line breaks inside a value read back as they are.
    /// The section then needs `End_Segment`.
    template <class... Args>
    int Write_Item(const wchar_t* key, const wchar_t* format, const Args&... args) {
        return WriteItem(key, Formatted(format, args...));
    }
    /// The same for a text whose percent signs must come back as they are; up to 999 characters.
    int Write_Item1(const wchar_t* key, const wchar_t* value);
    /// Writes a line that is no item.
    template <class... Args>
    int Write_Line(const wchar_t* format, const Args&... args) {
        return WriteLine(Formatted(format, args...));
    }
    void End_Segment();

    // Reading.

    /// Reads a line, ended by CR, LF or CR LF, and says whether it contains the text.
    int Check_FileVersion(const wchar_t* text);
    /// Reads a section's items, and leaves the stream at its end. 0 when its header is in neither the index nor the
    /// text; 0 and a warning when the index has it and the text lost it.
    template <class... Args>
    int Read_Segment(const wchar_t* format, const Args&... args) {
        return ReadSection(Formatted(format, args...));
    }
    /// Copies a value, with its line feed, into a buffer of `TextCapacity`. 0 and an empty text for a missing key.
    int Get_Item(const wchar_t* key, wchar_t* value) const;
    /// The same in `m_szItem`; null for a missing key.
    wchar_t* Get_Item(const wchar_t* key);

    wchar_t m_szSegName[TextCapacity] = L"";  ///< The current section.
    FILE* m_fp = nullptr;                     ///< Owned, or for writing borrowed from the new file.
    IO_MODE m_nIOMode = IO_READ;
    wchar_t m_szItem[TextCapacity] = L"";
    int m_bInSegment = 0;

private:
    /// The byte offsets of a section's header line and of what follows its last line.
    struct Range {
        long start, end;
    };

    template <class... Args>
    static CString Formatted(const wchar_t* format, const Args&... args) {
        return Corvane::Format(format, args...).Left(TextCapacity - 1);
    }
    bool IsOpenFor(IO_MODE mode) const { return m_fp && m_nIOMode == mode; }
    long WritePosition();
    void BeginSection(const CString& name);
    bool WriteLine(const CString& line);
    bool WriteItem(const CString& key, const CString& value);
    bool Write_Index();
    /// A line that begins or ends a section where the sections are found by their headers.
    struct Mark {
        long start;
        std::optional<CString> name;  ///< Of a section's header; none for the index's heading and damaged headers.
        bool isIndexHeading = false;
    };
    /// The lines of a file that look like headers, in order, where the index can't be trusted.
    struct Scan {
        std::vector<Mark> marks;
        std::map<CString, std::vector<long>> headers;  ///< The offsets of the headers of each name.
        std::optional<long> indexHeading;              ///< The last "[Index]" line.
        std::optional<long> entriesBeforeTrailer;      ///< The first of the index lines before the last trailer.
    };
    /// Where the text ends a section: at the first line after its header that looks like a header, and the first
    /// section's header or the index's heading from there on, which are one unless a damaged header lies between.
    /// A line of a section: where the line after it starts, and its text.
    using SectionLine = std::pair<long, CString>;
    struct TextEnd {
        long headerEnd;
        long firstMark;
        long lastItemEnd;  ///< After the last line before `firstMark` that reads as an item, or after the header.
        Mark nextHeader;
        std::vector<SectionLine> lines;  ///< After the header and before `firstMark`.
    };
    void ReadIndex(const wchar_t* name);
    std::optional<long> FoundIndexHeading(std::int64_t before);
    bool ReadIndexLines(std::int64_t first, std::int64_t end);
    bool ReadSection(const CString& name);
    std::optional<long> HeaderAtIndex(const CString& name, const Range* indexed);
    std::optional<long> FindHeader(const CString& name, const Range* indexed);
    std::optional<long> IndexedEnd(long header, const Range& range, const TextEnd& text);
    long SectionEnd(const CString& name, long header, const Range* indexed, const TextEnd& text);
    /// Where the index puts a mark of the text, if it knows it.
    std::optional<long> IndexedStart(const Mark& mark) const;
    TextEnd TextEndAfter(long header);
    /// The mark that the index puts after the section that starts at `start`: the next section's header, or the
    /// index's heading.
    Mark NextInIndex(long start) const;
    std::optional<CString> PreviousInIndex(long start) const;
    bool IsMarkFor(const Mark& mark, const Mark& expected) const;
    void ReadItems(const CString& name, const std::vector<SectionLine>& lines, long end);
    const Scan& ScannedSections();
    /// Warns once a file that its index and its text disagree, or that a header or line can't be read.
    void TellDisagreement(const CString& section);
    void TellDamaged();

    std::optional<Corvane::ReplacingFile> m_output;  ///< While a file is written.
    std::map<CString, Range> m_mapIndex;
    std::map<CString, CString> m_mapItem;
    Corvane::DataFileLines m_lines;                 ///< Of a file read.
    CString m_readName;                             ///< Of a file read, as the host named it.
    bool m_told = false;                            ///< Whether the file read was reported.
    bool m_indexDamaged = false;                    ///< Whether the index of the file read lost lines or its end.
    long m_sectionsEnd = 0;                         ///< Of a file read: where its index begins, or its end.
    long m_indexPosition = 0;                       ///< Where its trailer says that the index begins.
    std::vector<std::pair<long, CString>> m_order;  ///< The index's headers, by their offsets.
    std::optional<Scan> m_scanned;
};

/// Writes and reads back "test.dbf", of 2,000 sections, in the work folder, and tells in message boxes how it went.
CORVANE_API void test_database();

/// Keeps a number for the host; the library does not read it.
CORVANE_API void Set_WRDN_P_V100(int value);
