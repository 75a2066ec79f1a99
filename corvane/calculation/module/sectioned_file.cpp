// Opens, writes and closes a sectioned data file, and gives the items read (sectioned_file_reading.cpp reads them).
#include <corvane/calculation/module/sectioned_file.h>
#include <corvane/foundation/files/file_handle.h>
#include <corvane/foundation/files/work_folder.h>
#include <corvane/foundation/startup/globals.h>
#include <corvane/foundation/text/encoding.h>
#include <corvane/foundation/text/text_stream.h>

#include <string_view>
#include <utility>

using namespace Corvane;

namespace {

// Writes a sectioned file from front to back and looks up items that were read. BeginSection
// records a section's offset in m_mapIndex, items follow at once or from m_mapItem, End_Segment
// records the end, and Close_File appends the index before it commits the output. IsOpenFor guards
// the writing steps, so after a failed open they do nothing.
constexpr int LongestEscapedValue = 999;
constexpr int DroppedLineFeeds = 3;
int g_hostSetting = 1;

CString WithoutFinalLineFeeds(const CString& value) {
    std::wstring_view text = value.View();
    for (int dropped = 0; dropped < DroppedLineFeeds && text.ends_with(L'\n'); ++dropped) text.remove_suffix(1);
    return text;
}

CString ItemLine(const CString& key, const CString& value) {
    return Format(L"%s = %s", key, CString(StoredValue(value.View())));
}

}  // namespace

CDataBaseFile::~CDataBaseFile() {
    // Closing writes the index, after which a file abandoned by an exception would pass for whole.
    if (m_output && m_output->IsAbandoned()) {
        // With m_fp null, Close_File writes no index and leaves the count alone, so the count is
        // lowered here.
        m_fp = nullptr;
        --YD_OpenFileNum;
        m_output.reset();
    }
    Close_File();
}

int CDataBaseFile::Open_File(const wchar_t* name, IO_MODE mode) {
    // The earlier file must be closed before m_nIOMode changes, because Close_File uses the mode
    // to decide whether to write an index.
    Close_File();
    Clear_Map();
    m_nIOMode = mode;
    if (mode != IO_WRITE) {
        m_fp = open_file_no_comment(name, L"rt");
    } else if (m_output.emplace(WorkFilePath(name), L"wt")) {
        m_fp = m_output->Stream();
    } else {
        m_output.reset();
        TellCannotOpen(name);
    }
    if (IsOpenFor(IO_READ)) {
        ReadIndex(name);
        // Reading then begins at the first line, where Check_FileVersion expects the version.
        std::rewind(m_fp);
    }
    return m_fp != nullptr;
}

int CDataBaseFile::Close_File() {
    m_bInSegment = 0;
    const bool indexWritten = IsOpenFor(IO_WRITE) && Write_Index();
    if (m_fp) --YD_OpenFileNum;
    m_lines.Attach(nullptr);
    if (!m_output) {
        const FileHandle wasRead(std::exchange(m_fp, nullptr));
        // No output exists here, so write mode means that no file was being written, and the
        // result is 0.
        return m_nIOMode != IO_WRITE;
    }
    m_fp = nullptr;  // The new file's own stream, which the commit closes.
    const bool saved = indexWritten ? m_output->Commit() : m_output->Fail();
    m_output.reset();
    return saved;
}

void CDataBaseFile::Clear_Map() {
    m_mapIndex.clear();
    m_mapItem.clear();
    m_order.clear();
    m_scanned.reset();
}

void CDataBaseFile::Write_FileVersion(const wchar_t* text) {
    WriteLine(text);
}

long CDataBaseFile::WritePosition() {
    // Run-times disagree on whether the position counts the carriage returns that buffered text will get.
    std::fflush(m_fp);
    return std::ftell(m_fp);
}

bool CDataBaseFile::WriteLine(const CString& line) {
    return IsOpenFor(IO_WRITE) && WriteText(m_fp, line + L'\n') && !std::ferror(m_fp);
}

void CDataBaseFile::BeginSection(const CString& name) {
    m_bInSegment = 0;
    CopyText(m_szSegName, name);
    if (!IsOpenFor(IO_WRITE)) return;
    const long position = WritePosition();
    // The end equals the start until End_Segment moves it. For a repeated name the first range
    // stays, and m_bInSegment remains 0, which makes WriteItem refuse its items.
    if (!m_mapIndex.try_emplace(name, Range{position, position}).second) return;
    WriteLine(Format(L"[ %s ]", name));
    m_mapItem.clear();
    m_bInSegment = 1;
}

int CDataBaseFile::Write_Segment() {
    if (!m_bInSegment || !IsOpenFor(IO_WRITE) || !m_mapIndex.contains(m_szSegName)) return 0;
    // The map hands out the items sorted by key, not in the order in which they were added.
    for (const auto& [key, value] : m_mapItem) WriteLine(ItemLine(key, value));
    End_Segment();
    return !std::ferror(m_fp);
}

bool CDataBaseFile::WriteItem(const CString& key, const CString& value) {
    return m_bInSegment && WriteLine(ItemLine(key, WithoutFinalLineFeeds(value)));
}

int CDataBaseFile::Write_Item1(const wchar_t* key, const wchar_t* value) {
    CString escaped = value;
    // "50%" is stored as "50%%" and read back as "50%". Without the doubling, a text that holds
    // "%%" would come back with a single sign. The length limit counts the doubled signs.
    escaped.Replace(L"%", L"%%");
    return WriteItem(key, escaped.Left(LongestEscapedValue));
}

void CDataBaseFile::End_Segment() {
    const auto section = m_mapIndex.find(m_szSegName);
    if (m_bInSegment && IsOpenFor(IO_WRITE) && section != m_mapIndex.end()) section->second.end = WritePosition();
}

bool CDataBaseFile::Write_Index() {
    const long position = WritePosition();
    WriteLine(L"[Index]");
    for (const auto& [name, range] : m_mapIndex) WriteLine(Format(L"%s = %ld %ld", name, range.start, range.end));
    // The stream's error flag stays set after a failure, so the result of this last line also
    // covers the lines before it.
    return WriteLine(Format(L"IndexPosition = %12ld", position));
}

int CDataBaseFile::Get_Item(const wchar_t* key, wchar_t* value) const {
    const auto item = m_mapItem.find(key);
    const bool found = item != m_mapItem.end();
    CopyText(value, TextCapacity, found ? item->second.View() : L"");
    return found;
}

wchar_t* CDataBaseFile::Get_Item(const wchar_t* key) {
    // The next call overwrites the returned text, so a caller must copy what it wants to keep.
    return Get_Item(key, m_szItem) ? m_szItem : nullptr;
}

void Set_WRDN_P_V100(int value) {
    g_hostSetting = value;
}
