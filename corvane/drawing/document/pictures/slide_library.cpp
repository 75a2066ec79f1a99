// Slide libraries.
#include <corvane/drawing/document/pictures/slide.h>
#include <corvane/drawing/document/pictures/slide_library.h>
#include <corvane/foundation/files/binary_reader.h>
#include <corvane/foundation/files/binary_writer.h>
#include <corvane/foundation/files/replacing_file.h>
#include <corvane/framework/core/ansi.h>
#include <corvane/framework/core/format.h>

#include <io.h>

#include <optional>

using namespace Corvane;

namespace {

using Entry = CQvSlideLib::Entry;

constexpr std::string_view Identification = "AutoCAD Slide Library";
constexpr int HeaderSize = 32, NameSize = 32, EntrySize = NameSize + 4;

Entry ReadEntry(BinaryReader& in) {
    // The extra byte ends a name that fills all 32. The size stays 0 until ReadDirectory works it
    // out.
    char name[NameSize + 1] = {};
    in.ReadBytes(name, NameSize);
    return {AnsiToWide(name), in.Read<std::int32_t>(), 0};
}

std::optional<std::vector<Entry>> ReadDirectory(FILE* stream) {
    BinaryReader in(stream);
    char header[HeaderSize];
    if (!in.ReadBytes(header, sizeof header) || !std::string_view(header, sizeof header).starts_with(Identification))
        return {};
    const long length = _filelength(_fileno(stream));

    // The directory, with an empty entry at its end, fills the space up to the first slide.
    std::vector<Entry> directory;
    // The first offset tells the number of entries: 176 gives (176 - 32) / 36 - 1 = 3 slides and
    // the empty entry. Until it is read, a count of 1 lets the loop start.
    for (int count = 1; std::ssize(directory) < count;) {
        const Entry entry = ReadEntry(in);
        // A failed read must not pass for the empty entry, hence the test of Ok. An empty library
        // gives an empty directory, not a failure.
        if (in.Ok() && entry.name.IsEmpty()) break;
        if (!in.Ok() || entry.offset < HeaderSize || entry.offset > length) return {};
        if (directory.empty()) count = (entry.offset - HeaderSize) / EntrySize - 1;
        directory.push_back(entry);
    }
    // Sizes aren't stored: offsets 176 and 500 in a file of 900 bytes give 324 and 400. Offsets
    // that descend give a negative size, which Pick_SLD refuses.
    for (std::size_t i = 0; i < directory.size(); ++i)
        directory[i].size = (i + 1 < directory.size() ? directory[i + 1].offset : length) - directory[i].offset;
    return directory;
}

}  // namespace

// The earlier library is dropped first, so a failure leaves none open.
int CQvSlideLib::Open_SLB(const wchar_t* path) {
    *this = CQvSlideLib();
    FileHandle file = OpenFile(path, L"rb");
    std::optional<std::vector<Entry>> directory = ReadDirectory(file.get());
    if (!directory) return 0;
    m_pDir = std::move(*directory);
    m_nCount = static_cast<int>(m_pDir.size());
    m_fp = std::move(file);
    return 1;
}

int CQvSlideLib::IndexOf(const wchar_t* name) const {
    // The first of several equal names wins. The -1 for an unknown name needs no test in the
    // callers, since SeekSlide refuses it.
    const auto found =
        std::ranges::find_if(m_pDir, [&](const Entry& entry) { return entry.name.CompareNoCase(name) == 0; });
    return found == m_pDir.end() ? -1 : static_cast<int>(found - m_pDir.begin());
}

bool CQvSlideLib::SeekSlide(int index) {
    return m_fp && index >= 0 && index < std::ssize(m_pDir) &&
           std::fseek(m_fp.get(), m_pDir[index].offset, SEEK_SET) == 0;
}

int CQvSlideLib::Read_SLD(int index, CQvSlide* pSlide) {
    return pSlide && SeekSlide(index) && pSlide->Read_SLD(m_fp.get());
}

int CQvSlideLib::Read_SLD(const wchar_t* name, CQvSlide* pSlide) {
    return Read_SLD(IndexOf(name), pSlide);
}

int CQvSlideLib::Read_SLB_SLD(const CString& reference, CQvSlide* pSlide) {
    const int stop = reference.ReverseFind(L'.');
    // "parts.bolt" opens parts.slb, which stays open, and reads the slide "bolt". Without a dot
    // the library already open is kept.
    return stop >= 0 && Open_SLB(Format(L"%s.slb", reference.Left(stop))) && Read_SLD(reference.Mid(stop + 1), pSlide);
}

int CQvSlideLib::Pick_SLD(int index, const wchar_t* folder) {
    if (!SeekSlide(index)) return 0;
    const Entry& entry = m_pDir[index];
    // The name becomes a file name, so it may not lead into another folder.
    if (entry.size < 0 || entry.name.FindOneOf(L"\\/:") >= 0) return 0;
    std::vector<BYTE> bytes(entry.size);
    if (!BinaryReader(m_fp.get()).ReadBytes(bytes.data(), bytes.size())) return 0;

    // The folder is joined as it stands and needs its closing separator. The bytes are read before
    // this, so a failed read never touches the target.
    ReplacingFile file(Format(L"%s%s.SLD", folder ? folder : L"", entry.name), L"wb");
    BinaryWriter writer(file.Stream());
    writer.WriteBytes(bytes.data(), bytes.size());
    return writer.Ok() ? file.Commit() : file.Fail();
}

int CQvSlideLib::Pick_SLD(const wchar_t* name, const wchar_t* folder) {
    return Pick_SLD(IndexOf(name), folder);
}

int CQvSlideLib::SLB2SLD(const wchar_t* folder) {
    int copied = 0;
    for (int index = 0; index < m_nCount; ++index) copied += Pick_SLD(index, folder);
    // One failure doesn't stop the others but makes the result 0. An open library without slides
    // gives 1.
    return m_fp && copied == m_nCount;
}
