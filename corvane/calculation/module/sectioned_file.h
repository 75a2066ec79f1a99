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
    /// its end, or whose index points past it, is reported once as damaged; its whole sections still read. Where an
    /// offset does not lead to its section's header, as after an edit by hand, the section is found by its header.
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
    /// Writes a value at once, without up to three final line feeds. The section then needs `End_Segment`.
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
    /// Reads a section's items, and leaves the stream at its end. 0 when there is no such section.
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
    /// What the headers give, where the index can't be trusted.
    struct Scan {
        std::map<CString, Range> sections;
        std::optional<long> indexHeading;  ///< The last "[Index]" line.
    };
    void ReadIndex(const wchar_t* name);
    void ReadIndexLines(std::int64_t first, std::int64_t end);
    bool ReadSection(const CString& name);
    std::optional<Range> SectionRange(const CString& name);
    bool IsSoundRange(const CString& name, Range range);
    void ReadItems(Range section);
    const Scan& ScannedSections();

    std::optional<Corvane::ReplacingFile> m_output;  ///< While a file is written.
    std::map<CString, Range> m_mapIndex;
    std::map<CString, CString> m_mapItem;
    Corvane::DataFileLines m_lines;     ///< Of a file read.
    long m_sectionsEnd = 0;             ///< Of a file read: where its index begins, or its end.
    std::vector<long> m_sectionStarts;  ///< The index's offsets of headers, in order.
    std::optional<Scan> m_scanned;
};

/// Writes and reads back "test.dbf", of 2,000 sections, in the work folder, and tells in message boxes how it went.
CORVANE_API void test_database();

/// Keeps a number for the host; the library does not read it.
CORVANE_API void Set_WRDN_P_V100(int value);
