// What all entity records share in a DXF file: the header groups and the component words.
#include <corvane/drawing/entities/entity.h>

#include <corvane/drawing/entities/entity_kinds.h>
#include <corvane/drawing/entities/groups/group_reader.h>
#include <corvane/drawing/entities/groups/group_writer.h>
#include <corvane/drawing/entities/header_groups.h>
#include <corvane/foundation/text/encoding.h>

#include <cstdint>
#include <cwchar>

namespace Corvane {
namespace {

// Written ahead of the mark but not compared on reading, where the mark alone opens the words.
constexpr std::string_view ComponentApplication = "DOZODE";
// ACAD_ENTITY::ReadExtData spells the same text out as a wide line, so the two must change
// together. Files that hold the old mark would no longer give their words back.
constexpr std::string_view ComponentMark = "QVEX";
/// The size of the two line buffers that an override of `ReadExtData` may read further lines into.
constexpr std::size_t LineBufferSize = 300;

/// A bit field of a component word.
struct WordField {
    int shift;
    int width;

    constexpr std::uint32_t Mask() const { return (1u << width) - 1; }
    // Bits above the width are dropped: with 6 bits, 70 is stored as 6 and -1 as 63.
    constexpr std::uint32_t Pack(int value) const { return (static_cast<std::uint32_t>(value) & Mask()) << shift; }
    // The unsigned shift brings in zeros, so a word with its top bit set unpacks correctly.
    // Results are not negative, and a stored -1 does not come back as -1.
    constexpr int Unpack(int word) const {
        return static_cast<int>(static_cast<std::uint32_t>(word) >> shift & Mask());
    }
};

// Word 1 holds its fields in bits 26 to 31, 19 to 25 and 9 to 18, leaving the low 9 bits 0. Word 2
// is full: bits 25 to 31, 21 to 24, 6 to 20 and 0 to 5. The fields are joined with OR, so they
// must not overlap, and moving one changes the meaning of words already in files.
constexpr WordField ComponentType{26, 6};
constexpr WordField XtType{19, 7};
constexpr WordField XtIndex{9, 10};
constexpr WordField TsType1{25, 7};
constexpr WordField TsType2{21, 4};
constexpr WordField TsIndex{6, 15};
constexpr WordField TyIndex{0, 6};

// Fills the words by position until the closing brace or the end of the record. Other groups, the
// opening brace among them, are passed over, and so are numbers beyond the third. Words that the
// file leaves out keep their value, so they must be 0 beforehand.
void ReadComponentWords(GroupReader& reader, std::span<int> words) {
    std::size_t count = 0;
    while (const Group* group = reader.NextInRecord()) {
        if (group->Is(GroupCode::ExtendedBrace, "}")) return;
        if (group->code == GroupCode::ExtendedLong && count < words.size()) words[count++] = group->Integer();
    }
}

void WriteComponentWords(GroupWriter& writer, const int (&words)[3]) {
    // Word 0 decides for all three: while it is 0, words 1 and 2 are not written even if they are
    // set.
    if (words[0] == 0) return;
    writer.Word(GroupCode::Application, ComponentApplication);
    writer.Word(GroupCode::ExtendedText, ComponentMark);
    writer.Word(GroupCode::ExtendedBrace, "{");
    writer.Integer(GroupCode::ExtendedLong, words[0]);
    // Trailing zeros are left out, but a 0 in the middle must stay because the reader goes by
    // position. 7, 0, 0 is written as 7, while 7, 0, 5 is written whole; without its 0, the 5
    // would be read into word 1.
    if (words[1] != 0 || words[2] != 0) writer.Integer(GroupCode::ExtendedLong, words[1]);
    if (words[2] != 0) writer.Integer(GroupCode::ExtendedLong, words[2]);
    writer.Word(GroupCode::ExtendedBrace, "}");
}

/// One line of a group with its line feed, in a buffer of the size that `ReadExtData` expects.
std::wstring AsLineBuffer(std::string_view bytes, unsigned codePage) {
    // At most 298 characters and the line feed make 299, so the resize to 300 leaves at least one
    // terminating null.
    std::wstring line = DecodeText(bytes, codePage).substr(0, LineBufferSize - 2) + L'\n';
    line.resize(LineBufferSize);
    return line;
}

}  // namespace

// The comparison is exact, so "ByLayer" in another case is written as a name, which LinetypeOf
// still takes for the layer's. A negative colour, whether ColourFromLayer or a negated COLORREF,
// writes no group.
void WriteCommonGroups(GroupWriter& writer, const wchar_t* layer, const wchar_t* linetype, int colour) {
    writer.Text(GroupCode::Layer, layer);
    if (std::wcscmp(linetype, LinetypeByLayer) != 0) writer.Text(GroupCode::Linetype, linetype);
    if (colour >= 0) writer.Integer(GroupCode::Colour, colour);
}

void StartRecord(GroupWriter& writer, DxfForm form, std::string_view name, int handle) {
    writer.Start(name);
    if (form == DxfForm::R12) return;
    writer.Handle(GroupCode::Handle, handle);
    writer.Subclass("AcDbEntity");
}

int ACAD_ENTITY::Read(FILE* stream) {
    GroupReader reader(stream);
    return ReadRecord(reader);
}

int ACAD_ENTITY::Write(FILE* stream) {
    GroupWriter writer(stream);
    WriteRecord(writer, DxfForm::R12);
    return writer.Flush();
}

int ACAD_ENTITY::Write2000(FILE* stream) {
    GroupWriter writer(stream);
    WriteRecord(writer, DxfForm::R2000);
    return writer.Flush();
}

int ACAD_ENTITY::ReadExtData(wchar_t* code, wchar_t* value, FILE* stream) {
    // Lines arrive with their line feeds, so the texts compared carry them too. Null or any other
    // group also returns 1 and reads nothing from the stream.
    if (!code || !value || std::wcscmp(code, L"1000\n") != 0 || std::wcscmp(value, L"QVEX\n") != 0) return 1;
    GroupReader reader(stream);
    ReadComponentWords(reader, m_nXData);
    return 1;
}

int ACAD_ENTITY::WriteExtData(FILE* stream) {
    GroupWriter writer(stream);
    WriteComponentWords(writer, m_nXData);
    return writer.Flush();
}

bool ACAD_ENTITY::ReadRecord(GroupReader&) {
    return true;
}

void ACAD_ENTITY::WriteRecord(GroupWriter&, DxfForm) {}

// The library's kinds write straight into the kept writer. A host's class may override the FILE
// forms, so it is given the stream, and a result of 0 is passed on through Fail. The base forms
// call WriteRecord and not WriteTo, so this does not loop.
void ACAD_ENTITY::WriteTo(GroupWriter& writer, DxfForm form) {
    if (!IsOfHostClass(*this)) return WriteRecord(writer, form);
    FILE* stream = writer.ReleaseStream();
    if (!(form == DxfForm::R12 ? Write(stream) : Write2000(stream))) writer.Fail();
}

// A linetype or colour that the kind does not keep falls through to the later branches, so a
// host's class is offered it as extended data.
void ACAD_ENTITY::ReadCommonGroup(GroupReader& reader, const Group& group, HeaderGroups kept) {
    if (group.code == GroupCode::Layer) {
        group.CopyTo(m_szLayer);
    } else if (group.code == GroupCode::Linetype && kept == HeaderGroups::All) {
        group.CopyTo(m_szLType);
    } else if (group.code == GroupCode::Colour && kept != HeaderGroups::Layer) {
        m_nColor = group.Integer();
    } else if (group.code == GroupCode::Space) {
        m_bPaperSpace = group.Integer() != 0;
    } else if (IsOfHostClass(*this)) {
        // Fresh writable buffers for each group, since an override may read further lines into
        // them.
        std::wstring code = AsLineBuffer(group.codeLine, group.codePage);
        std::wstring value = AsLineBuffer(group.value, group.codePage);
        ReadExtData(code.data(), value.data(), reader.ReleaseStream());
    } else if (group.Is(GroupCode::ExtendedText, ComponentMark)) {
        ReadComponentWords(reader, m_nXData);
    }
}

void ACAD_ENTITY::WriteHeader(GroupWriter& writer, DxfForm form, std::string_view name, HeaderGroups kept) {
    StartRecord(writer, form, name, m_nHandle);
    WriteAttributes(writer, kept);
}

void ACAD_ENTITY::WriteAttributes(GroupWriter& writer, HeaderGroups kept) {
    if (m_bPaperSpace) writer.Integer(GroupCode::Space, 1);
    // What the kind does not keep is replaced by the very values for which WriteCommonGroups
    // writes nothing.
    WriteCommonGroups(writer, m_szLayer, kept == HeaderGroups::All ? m_szLType : LinetypeByLayer,
                      kept == HeaderGroups::Layer ? ColourFromLayer : m_nColor);
}

void ACAD_ENTITY::WriteExtendedData(GroupWriter& writer) {
    if (!IsOfHostClass(*this)) return WriteComponentWords(writer, m_nXData);
    if (!WriteExtData(writer.ReleaseStream())) writer.Fail();
}

int ACAD_ENTITY::SetXData1(int componentIndex) {
    m_nXData[0] = componentIndex;
    return 1;
}

int ACAD_ENTITY::SetXData2(int componentType, int xtType, int xtIndex) {
    // For 3, 5 and 12 this joins 3 << 26, 5 << 19 and 12 << 9 into 203954176, from which GetXTType
    // gets 5 back.
    m_nXData[1] = static_cast<int>(ComponentType.Pack(componentType) | XtType.Pack(xtType) | XtIndex.Pack(xtIndex));
    return 1;
}

int ACAD_ENTITY::SetXData3(int tsType1, int tsType2, int tsIndex, int tyIndex) {
    // A tsType1 of 64 or more sets bit 31 and makes the word negative; GetTSType1 still returns 64
    // for 64.
    m_nXData[2] =
        static_cast<int>(TsType1.Pack(tsType1) | TsType2.Pack(tsType2) | TsIndex.Pack(tsIndex) | TyIndex.Pack(tyIndex));
    return 1;
}

int ACAD_ENTITY::GetGJIndex() const {
    return m_nXData[0];
}

int ACAD_ENTITY::GetGJType() const {
    return ComponentType.Unpack(m_nXData[1]);
}

int ACAD_ENTITY::GetXTType() const {
    return XtType.Unpack(m_nXData[1]);
}

int ACAD_ENTITY::GetXTIndex() const {
    return XtIndex.Unpack(m_nXData[1]);
}

int ACAD_ENTITY::GetTSType1() const {
    return TsType1.Unpack(m_nXData[2]);
}

int ACAD_ENTITY::GetTSType2() const {
    return TsType2.Unpack(m_nXData[2]);
}

// Ranges from 0 to 32767, as the field has 15 bits.
int ACAD_ENTITY::GetTSIndex() const {
    return TsIndex.Unpack(m_nXData[2]);
}

int ACAD_ENTITY::GetTYIndex() const {
    return TyIndex.Unpack(m_nXData[2]);
}

}  // namespace Corvane
