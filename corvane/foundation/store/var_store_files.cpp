// CVarStore: its text and binary forms.
#include <corvane/foundation/files/file_handle.h>
#include <corvane/foundation/files/stream_buffer.h>
#include <corvane/foundation/store/var_store.h>
#include <corvane/foundation/text/data_lines.h>
#include <corvane/foundation/text/encoding.h>
#include <corvane/foundation/text/parse.h>
#include <corvane/foundation/text/string_lists.h>
#include <corvane/foundation/text/text_stream.h>
#include <corvane/framework/core/ansi.h>
#include <corvane/framework/core/archive.h>

#include <algorithm>
#include <clocale>

namespace {

/// Any double quote beside the two that divide a stored line belongs to the entry, and would be misread.
bool HasOnlyDividers(const CString& line) {
    return std::ranges::count(line, L'"') == 2;
}

bool SurvivesEncoding(const CString& line) {
    return Corvane::DecodeText(Corvane::EncodeText(line.View())) == line.View();
}

/// The number of entries that the first data line names; -1 where there is no such line.
int ReadEntryCount(FILE* stream) {
    CString line;
    Corvane::ReadDataLine(stream, line);
    const wchar_t first = line.TrimLeft(L" \t\uFEFF")[0];
    return first >= L'0' && first <= L'9' ? Corvane::ParseInt(line.View()) : -1;
}

/// A count or a length; -1 at the end of the file.
int ReadSize(CArchive& archive) {
    int size = 0;
    return archive.Read(&size, sizeof size) == sizeof size ? size : -1;
}

}  // namespace

CStringArray CVarStore::StoredLines() const {
    CStringArray lines;
    GetSortedStringArray(lines, 1);
    return lines;
}

bool CVarStore::SetFromStoredLine(const CString& line) {
    CStringArray parts;
    return CompartString2(line, parts, L"\"") >= 3 && Set(parts[0], parts[1], parts[2], Existing::ReplaceOrRemove);
}

int CVarStore::SaveData(FILE* stream) const {
    if (!Corvane::PrintText(stream, L"%d\n", GetCount())) return 0;
    std::setlocale(LC_ALL, "chs");
    const bool isEncoded = !Corvane::CarriesUtf16(stream);
    bool readsBack = true;
    for (const CString& line : StoredLines()) {
        if (!Corvane::PrintText(stream, L"%s\n", line)) return 0;
        readsBack &= HasOnlyDividers(line) && !Corvane::IsCommentLine(line) && (!isEncoded || SurvivesEncoding(line));
    }
    return Corvane::FlushFile(stream) && readsBack;
}

int CVarStore::LoadData(FILE* stream) {
    Clear();
    const int count = ReadEntryCount(stream);
    CString line;
    for (int i = 0; i < count; ++i)
        if (!Corvane::ReadDataLine(stream, line) || !SetFromStoredLine(line)) return 0;
    return count >= 0;
}

int CVarStore::SaveData(CMemFile* file) const {
    if (!file) return 0;
    CArchive archive(file, CArchive::store);
    archive << GetCount();
    bool readsBack = true;
    for (const CString& line : StoredLines()) {
        const std::string record = Corvane::WideToAnsi(line.View(), CP_THREAD_ACP);
        const auto length = static_cast<UINT>(record.size() + 1);
        archive << length;
        archive.Write(record.c_str(), length);
        readsBack &= HasOnlyDividers(line) && Corvane::AnsiToWide(record, CP_THREAD_ACP) == line.View();
    }
    return readsBack;
}

int CVarStore::LoadData(CMemFile* file) {
    Clear();
    if (!file) return 0;
    CArchive archive(file, CArchive::load);
    const int count = ReadSize(archive);
    for (int i = 0; i < count; ++i) {
        const int length = ReadSize(archive);
        if (length < 1 || static_cast<ULONGLONG>(length) > archive.GetRemaining()) return 0;
        std::string record(length, '\0');
        archive.Read(record.data(), length);
        if (!SetFromStoredLine(Corvane::AnsiToWide(record.c_str(), CP_THREAD_ACP))) return 0;
    }
    return count >= 0;
}
