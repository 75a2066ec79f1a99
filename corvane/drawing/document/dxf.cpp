// Opening, emptying and closing the drawing document.
#include <corvane/drawing/document/document_extras.h>
#include <corvane/drawing/document/dxf.h>
#include <corvane/drawing/document/name_index.h>
#include <corvane/drawing/document/record_table.h>
#include <corvane/foundation/files/file_handle.h>
#include <corvane/foundation/files/replacing_file.h>
#include <corvane/foundation/messages/messages.h>
#include <corvane/foundation/text/encoding.h>
#include <corvane/geometry/mesh/quad_tree.h>
#include <corvane/geometry/shapes/coor.h>

#include <utility>

using namespace Corvane;

namespace {

// A value below 1 is reported but doesn't make the call fail: 0 or -5 becomes 1, so that a table
// has room for at least one record.
int CheckedCapacity(long capacity, const wchar_t* complaint) {
    if (capacity >= 1) return capacity;
    tell_error(Report::Error, complaint);
    return 1;
}

// Both ways of starting a drawing end here, after Clear(). If a table can't be set up, the others
// are freed again and the document is left closed, so a failed start leaves no half-made tables
// behind.
int StartDrawing(DXF& document) {
    if (ResetTables(document)) {
        document.m_nMode = DXF::ModeWriting;
        return 1;
    }
    document.Clear();
    document.m_nMode = DXF::ModeClosed;
    tell_error(Report::Error, L"Out of memery in New DXF File !");
    return 0;
}

// Called before entities leave the list, since the tree files those same entities. Without a tree
// this does nothing.
void DropQuadTree(DXF& document) {
    delete std::exchange(document.m_pQuadTree, nullptr);
}

}  // namespace

namespace Corvane {

/// What a document works in: the line buffers, the file name and the prototypes.
struct WorkingParts {
    // The length is part of the type of the references in DXF, so 300 has to change there as well.
    wchar_t line1[300] = {};
    wchar_t line2[300] = {};
    wchar_t fileName[300] = {};
    ACAD_BLOCK block;
    ACAD_POINT point;
    ACAD_LINE line;
    ACAD_TEXT text;
    ACAD_CIRCLE circle;
    ACAD_ARC arc;
    ACAD_POLYLINE pline;
    ACAD_SOLID solid;
    ACAD_3DFACE face;
    ACAD_INSERT insert;
    ACAD_DIMENSION dimension;
    ACAD_HATCH hatch;
};

}  // namespace Corvane

namespace {

/// Those of the drawings of components, which are built and read one at a time on the user-interface thread.
WorkingParts& SharedWorkingParts() {
    static WorkingParts parts;
    return parts;
}

// One of the two must be set. The shared parts win, and the owned pointer is followed only without
// them.
WorkingParts& In(const std::unique_ptr<WorkingParts>& owned, WorkingParts* shared) {
    return shared ? *shared : *owned;
}

}  // namespace

DXF::DXF() : DXF(std::make_unique<WorkingParts>(), nullptr) {}

DXF::DXF(SharingDefaults) : DXF(nullptr, &SharedWorkingParts()) {}

DXF::DXF(std::unique_ptr<WorkingParts> owned, WorkingParts* shared)
    : m_szLine1(In(owned, shared).line1),
      m_szLine2(In(owned, shared).line2),
      m_szFileName(In(owned, shared).fileName),
      m_pCoor(&G_ConCoor),
      m_Block(In(owned, shared).block),
      m_Point(In(owned, shared).point),
      m_Line(In(owned, shared).line),
      m_Text(In(owned, shared).text),
      m_Circle(In(owned, shared).circle),
      m_Arc(In(owned, shared).arc),
      m_Pline(In(owned, shared).pline),
      m_Solid(In(owned, shared).solid),
      m_3DFace(In(owned, shared).face),
      m_Insert(In(owned, shared).insert),
      m_Dimension(In(owned, shared).dimension),
      m_Hatch(In(owned, shared).hatch) {
    // The references above are bound already. Moving the pointer leaves the parts at their place
    // on the heap, so they stay valid.
    if (owned) ExtrasOf(*this).ownParts = std::move(owned);
}

DXF::~DXF() {
    Clear();
}

// Defined here and not in the header because WorkingParts, which a member owns, is complete only
// in this place.
DocumentExtras::DocumentExtras() = default;

DocumentExtras::~DocumentExtras() {
    ReleaseRetired();
}

DocumentExtras& Corvane::ExtrasOf(DXF& document) {
    if (!document.m_pExtras) document.m_pExtras = std::make_unique<DocumentExtras>();
    return *document.m_pExtras;
}

DocumentExtras* Corvane::ExtrasIfAny(const DXF& document) {
    return document.m_pExtras.get();
}

int DXF::Set_MaxNum_of_Tables(long linetypes, long layers, long styles, long dimStyles) {
    // Loading a binary file sets up tables without opening the document; their capacities must not change either.
    if (m_nMode != ModeClosed || m_pLayer) {
        // Clear() frees the tables but leaves m_nMode alone, so an opened document is refused even
        // after it was emptied.
        tell_error(Report::Error, L"Please Change Max_Tables Before Open DXF File !");
        return 0;
    }
    m_nMaxLType = CheckedCapacity(linetypes, L"Num_LType < 1 !");
    m_nMaxLayer = CheckedCapacity(layers, L"Num_Layer < 1 !");
    m_nMaxStyle = CheckedCapacity(styles, L"Num_Style < 1 !");
    m_nMaxDimStyle = CheckedCapacity(dimStyles, L"DimNum_Style < 1 !");
    return 1;
}

int DXF::New(const wchar_t* path) {
    Clear();
    m_bMemDxf = 0;
    m_nMode = ModeClosed;
    CopyText(m_szFileName, path);
    if (!path) return 0;
    auto file = std::make_unique<ReplacingFile>(path, L"wt");
    if (!file->Stream()) return file->Fail();
    // Without tables the new file is deleted again, and the earlier one stays.
    if (!StartDrawing(*this)) return 0;
    // Set only now: had StartDrawing() failed with m_pFile set, its Clear() would have closed a
    // stream that the local file object still owned.
    m_pFile = file->Stream();
    ExtrasOf(*this).streamedFile = std::move(file);
    return 1;
}

int DXF::Open(const wchar_t* path) {
    return New(path);
}

int DXF::New_MemDxf() {
    Clear();
    m_bMemDxf = 1;
    return StartDrawing(*this);
}

int DXF::Open_MemDxf() {
    return New_MemDxf();
}

int DXF::Close() {
    // In memory, while reading or after an earlier Close() there is nothing to end, which counts
    // as success.
    if (!m_pFile || m_nMode != ModeWriting || m_bMemDxf) return 1;
    const bool ended = End_Entity();
    // m_pFile is public and may hold another stream than the one New() made; such a stream is
    // simply closed below.
    if (m_pExtras && m_pExtras->streamedFile && m_pExtras->streamedFile->Stream() == m_pFile)
        return EndStreamedFile(ended) && ended;
    // The stream is closed even when the ending failed. Closing flushes what is still buffered, so
    // its result counts too.
    const bool closed = std::fclose(std::exchange(m_pFile, nullptr)) == 0;
    return ended && closed;
}

bool DXF::EndStreamedFile(bool commit) {
    // Needs a streamed file to be there. Taking it out of the extras empties their slot, so a
    // later Clear() can't end it twice, and the object goes when this returns.
    const std::unique_ptr<ReplacingFile> file = std::move(m_pExtras->streamedFile);
    if (m_pFile == file->Stream()) m_pFile = nullptr;
    return !file->IsAbandoned() && (commit ? file->Commit() : file->Fail());
}

void DXF::Clear() {
    // Must come before the fclose() below: it nulls m_pFile when that is the streamed file's own
    // stream, which would otherwise be closed behind its owner's back.
    if (m_pExtras && m_pExtras->streamedFile) EndStreamedFile(true);
    if (m_pFile) std::fclose(std::exchange(m_pFile, nullptr));
    LinetypesOf(*this).Free();
    LayersOf(*this).Free();
    StylesOf(*this).Free();
    DimStylesOf(*this).Free();
    if (m_pExtras) m_pExtras->ReleaseRetired();
    ClearAllEntity();
    // Only here, not in ClearAllEntity(): the next drawing may report the same missing names
    // afresh, while one that merely lost its entities stays quiet about them.
    if (m_pNameIndex) m_pNameIndex->ForgetReports();
}

void DXF::ClearAllEntity() {
    DropQuadTree(*this);
    // The index has to let go of the blocks before they are deleted below.
    if (m_pNameIndex) m_pNameIndex->Forget();
    for (CPtrList* list : {&m_EntityList, m_pExtras ? &m_pExtras->paperSpace : nullptr})
        while (list && !list->IsEmpty()) delete static_cast<ACAD_ENTITY*>(list->RemoveHead());
    while (!m_BlockList.IsEmpty()) delete static_cast<ACAD_BLOCK*>(m_BlockList.RemoveHead());
}

void DXF::DeleteEntity(int id) {
    POSITION next = m_EntityList.GetHeadPosition();
    while (const POSITION place = next) {
        // GetNext() moves on before the entity is removed, so the walk survives the removal. With
        // IDs 5, 7, 5 and id 5, the first and third go.
        auto* entity = static_cast<ACAD_ENTITY*>(m_EntityList.GetNext(next));
        if (entity->m_nID != id) continue;
        DropQuadTree(*this);
        m_EntityList.RemoveAt(place);
        delete entity;
    }
}

void DXF::DeleteEntity(ACAD_ENTITY* entity) {
    // The pointer is only compared here, so one that the list doesn't hold is never followed or
    // deleted.
    if (!m_EntityList.Find(entity)) return;
    DropQuadTree(*this);
    while (const POSITION place = m_EntityList.Find(entity)) m_EntityList.RemoveAt(place);
    // By now each place that held the pointer is gone from the list, so an entity listed twice is
    // deleted once and leaves no dangling entry.
    delete entity;
}
