// The binary drawing file as a whole: its mark, tables and blocks.
#include <corvane/drawing/document/binary/dxb.h>
#include <corvane/drawing/document/binary/dxb_file.h>
#include <corvane/drawing/entities/tables/dimension_variables.h>
#include <corvane/foundation/files/replacing_file.h>
#include <corvane/foundation/messages/messages.h>
#include <corvane/foundation/text/parse.h>

#include <new>

using namespace Corvane;

namespace {

// What Records() takes each record to need at the least when it holds a loaded count against the
// rest of the file: a count of 1000 needs 16000 bytes still unread.
constexpr std::size_t LeastRecordSize = 16;
constexpr std::size_t StreamBufferSize = 1 << 16;

template <class Record>
int CountOf(RecordTable<Record> table) {
    return static_cast<int>(table.InUse().size());
}

// Turns a lack of memory into an ordinary failure, so that LoadDxb() can still empty the document
// and restore its default records.
bool LoadDrawing(CDxbFile& file) {
    try {
        const BulkLoad load;
        return file.Drawing();
    } catch (const std::bad_alloc&) {
        return false;
    }
}

}  // namespace

// The whole array is stored, with the zeros after the text. A load overwrites it, and wcsnlen()
// copes with a mark that has no end.
bool CDxbFile::Mark() {
    wchar_t mark[32] = L"DeVozOzav Version1.1";
    m_fields.Bytes(mark, sizeof mark);
    std::wstring_view text(mark, wcsnlen(mark, std::size(mark)));
    if (!text.starts_with(L"DeVozOzav")) return false;
    // The argument is a set of characters, not a word: "DeVozOzav Version1.1" loses all up to the
    // first character outside the set and leaves "1.1". With nothing left the search gives npos,
    // which std::min() brings down to the length that remove_prefix() allows.
    text.remove_prefix(std::min(text.find_first_not_of(L"DeVozOzav Version"), text.size()));
    m_fVersion = static_cast<float>(ParseReal(text));
    return true;
}

// The tables come first because entities, those in blocks too, name their layers and linetypes by
// place in them. One test at the end is enough, as a stream failure lasts.
bool CDxbFile::Drawing() {
    m_fields(m_pDxf->m_dLTScale);
    Tables();
    Blocks();
    Entities(m_pDxf->m_EntityList);
    return m_fields.Ok();
}

void CDxbFile::Tables() {
    int linetypes = CountOf(LinetypesOf(*m_pDxf)), layers = CountOf(LayersOf(*m_pDxf));
    int styles = CountOf(StylesOf(*m_pDxf)), dimStyles = CountOf(DimStylesOf(*m_pDxf));
    // All four counts stand ahead of the first record, in this order.
    m_fields(linetypes, layers, styles, dimStyles);
    Records(LinetypesOf(*m_pDxf), linetypes);
    Records(LayersOf(*m_pDxf), layers);
    Records(StylesOf(*m_pDxf), styles);
    Records(DimStylesOf(*m_pDxf), dimStyles);
}

template <class Record>
void CDxbFile::Records(RecordTable<Record> table, int count) {
    // Without this a negative count would become a huge size in the product below. It is taken as
    // an empty table.
    count = std::max(count, 0);
    // The size is tested before the memory is asked for, so a false count can't claim more than
    // the file could fill. The product has 64 bits because 16 times 200 million is already too
    // much for an int.
    if (m_fields.IsLoading() &&
        !(m_fields.Holds(std::uint64_t{LeastRecordSize} * count) && table.Allocate(count, count)))
        return m_fields.Fail();
    for (Record& record : table.InUse()) Fields(record);
}

void CDxbFile::Fields(ACAD_LTYPE& linetype) {
    // Applied before the fields so that a save writes the count of the dashes that follow, and
    // again after them so that a loaded count is brought within Dashes() before it drives the
    // loop.
    const auto limitCount = [&] { linetype.m_nDashCount = static_cast<int>(linetype.Dashes().size()); };
    limitCount();
    m_fields(linetype.m_szName, linetype.m_szDescription, linetype.m_nAlignment, linetype.m_dPatternLength,
             linetype.m_nDashCount);
    limitCount();
    for (int i = 0; i < linetype.m_nDashCount; ++i) m_fields(linetype.m_dDashes[i]);
    m_fields(linetype.m_dScale);
}

void CDxbFile::Fields(ACAD_LAYER& layer) {
    m_fields(layer.m_szName, layer.m_szLType, layer.m_nFlags, layer.m_nColor);
}

void CDxbFile::Fields(ACAD_STYLE& style) {
    m_fields(style.m_szName, style.m_nFlags, style.m_dFixedHeight, style.m_dWidthFactor, style.m_dObliqueAngle,
             style.m_nGenerationFlags, style.m_dLastHeight, style.m_szFontFile, style.m_szBigFontFile,
             style.m_szFaceName);
}

void CDxbFile::Fields(ACAD_DIMSTYLE& style) {
    m_fields(style.m_szName, style.m_nFlags);
    // The order of DimensionVariables() is thereby part of the file layout. Each variable is
    // visited with its own type and so keeps its own width.
    for (const DimensionVariable& variable : DimensionVariables())
        std::visit([&](auto field) { m_fields(style.*field); }, variable.field);
}

void CDxbFile::Blocks() {
    ListFields<ACAD_BLOCK>(m_fields, m_pDxf->m_BlockList, [this](ACAD_BLOCK& block) {
        m_fields(block.m_szName, block.m_nFlags, block.m_ptBase);
        if (m_fields.IsLoading()) CatchUpDimensionCounter(*m_pDxf, block.m_szName);
        Entities(block.m_EntityList);
    });
}

int SaveDxb(DXF* document, const wchar_t* path) {
    if (!document) return 0;
    ReplacingFile output(path, L"wb");
    if (!output) return output.Fail();
    // setvbuf() has to come before the first read or write of a stream.
    std::setvbuf(output.Stream(), nullptr, _IOFBF, StreamBufferSize);
    CDxbFile file(*document, output.Stream(), FieldStream::Direction::Save);
    return file.Mark() && file.Drawing() ? output.Commit() : output.Fail();
}

int LoadDxb(DXF* document, const wchar_t* path, int currentLayout) {
    const FileHandle input = OpenFile(path, L"rb");
    if (!document || !input) return 0;
    std::setvbuf(input.get(), nullptr, _IOFBF, StreamBufferSize);
    CDxbFile file(*document, input.get(),
                  currentLayout ? FieldStream::Direction::Load : FieldStream::Direction::LoadLegacy);
    // The mark is checked before the document is cleared, so a foreign file costs the user
    // nothing.
    if (!file.Mark()) {
        // Through the sink, so that a host that checks a folder of files can silence it.
        tell_error(Report::Error, L"DXB文件标志错误 !");
        return 0;
    }
    // Drawing() loads the file's scale straight into the document, so the former one is kept for
    // the case that the rest is damaged.
    const double formerScale = document->m_dLTScale;
    document->Clear();
    if (LoadDrawing(file)) return 1;
    document->Clear();
    document->m_dLTScale = formerScale;
    ResetTables(*document);
    return 0;
}
