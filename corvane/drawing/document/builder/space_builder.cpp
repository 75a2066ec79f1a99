// The builder of drawings in space.
#include <corvane/drawing/document/builder/shared_steps.h>
#include <corvane/drawing/document/builder/space_builder.h>
#include <corvane/drawing/document/record_table.h>
#include <corvane/framework/core/format.h>

#include <emmintrin.h>

#include <cstring>
#include <deque>
#include <memory>
#include <new>

using namespace Corvane;

namespace {

template <class Real>
void Transform(const SpaceEnvironment& environment, Real& x, Real& y, Real& z) {
    const auto row = [&, x, y, z](int index) {
        const float* m = environment.m_fMatrix + 3 * index;
        return environment.m_fScale * (m[0] * x + m[1] * y + m[2] * z);
    };
    x = environment.m_fShiftX + row(0);
    y = environment.m_fShiftY + row(1);
    z = environment.m_fShiftZ + row(2);
}

DxfPoint Placed(const CDXF_3D& builder, double x, double y, double z) {
    builder.Convert_XY(x, y, z);
    return {x, y, z};
}

template <class Writer>
void WriteCorners(CDXF_3D& builder, Writer write, std::array<DxfPoint, 4> corners) {
    for (DxfPoint& corner : corners) builder.Convert_XY(corner.x, corner.y, corner.z);
    const auto& [a, b, c, d] = corners;
    (builder.*write)(a.x, a.y, a.z, b.x, b.y, b.z, c.x, c.y, c.z, d.x, d.y, d.z, builder.m_szCurLayer,
                     builder.m_szCurColor, builder.m_szCurLType);
}

/// Whether two runs of bytes are the same. It runs for every drawing of a component, over some 10 KB, and the
/// run-time's memcmp takes a byte at a time.
bool SameBytes(const void* first, const void* second, std::size_t size) {
    const auto* a = static_cast<const unsigned char*>(first);
    const auto* b = static_cast<const unsigned char*>(second);
    constexpr std::size_t Block = sizeof(__m128i);
    const auto differenceAt = [&](std::size_t at) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + at));
        const __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + at));
        return _mm_xor_si128(x, y);
    };
    __m128i difference = _mm_setzero_si128();
    std::size_t i = 0;
    for (; i + 4 * Block <= size; i += 4 * Block) {
        const __m128i low = _mm_or_si128(differenceAt(i), differenceAt(i + Block));
        const __m128i high = _mm_or_si128(differenceAt(i + 2 * Block), differenceAt(i + 3 * Block));
        difference = _mm_or_si128(difference, _mm_or_si128(low, high));
    }
    for (; i + Block <= size; i += Block) difference = _mm_or_si128(difference, differenceAt(i));
    unsigned rest = 0;
    for (; i < size; ++i) rest |= a[i] ^ b[i];
    return rest == 0 && _mm_movemask_epi8(_mm_cmpeq_epi8(difference, _mm_setzero_si128())) == 0xFFFF;
}

/// One of the default tables, copied for the drawing of a component to draw with.
template <class Record>
class SpareTable {
public:
    /// Has a copy of the defaults ready, with memory for the drawing's whole capacity. False when memory is short.
    bool Fill(const RecordTable<Record>& table, const RecordTable<Record>& defaults) {
        const int size = std::max(table.capacity, defaults.count);
        if (m_records && m_size >= size) return true;
        m_records.reset(ReserveRecords<Record>(size));
        if (!m_records) return false;
        m_size = size;
        // Byte for byte, so that a copy that is left as it was compares equal to the defaults.
        std::memcpy(static_cast<void*>(m_records.get()), defaults.records, sizeof(Record) * defaults.count);
        return true;
    }

    /// The drawing's table becomes the copy, which is its own while it is drawn: records can be added to it up to
    /// the capacity without moving those that it gave.
    void LendTo(const RecordTable<Record>& table, const RecordTable<Record>& defaults) {
        table.Free();
        m_lent = m_records.release();
        table.records = m_lent;
        table.count = defaults.count;
        table.flags = static_cast<std::uint8_t>(TableState::Owned);
        for (Record& record : table.InUse()) record.m_pDxf = &table.document;
    }

    /// Takes the copy back when the drawing gave none of its records and left them as they were, and lets the
    /// drawing share the defaults instead. Otherwise the drawing keeps it, since a record that it gave may be held.
    void Settle(const RecordTable<Record>& table, const RecordTable<Record>& defaults) {
        Record* const lent = std::exchange(m_lent, nullptr);
        if (table.records != lent || table.Given()) return;  // It went with the table that replaced it, or stays.
        const bool sameCount = table.count == defaults.count;
        if (sameCount)
            for (int i = 0; i < defaults.count; ++i) lent[i].m_pDxf = defaults.records[i].m_pDxf;
        if (sameCount && SameBytes(lent, defaults.records, sizeof(Record) * defaults.count)) {
            m_records.reset(lent);
            table.records = nullptr;
            table.Share(defaults);
            return;
        }
        for (Record& record : table.InUse()) record.m_pDxf = &table.document;
    }

private:
    struct Release {
        void operator()(Record* records) const { ReleaseRecords(records); }
    };

    std::unique_ptr<Record, Release> m_records;  ///< Ready for the next drawing.
    int m_size = 0;                              ///< How many records the copy has memory for.
    Record* m_lent = nullptr;                    ///< The drawing's while it is drawn.
};

/// The four tables, in the order of a document's.
struct SpareTables {
    SpareTable<ACAD_LTYPE> linetypes;
    SpareTable<ACAD_LAYER> layers;
    SpareTable<ACAD_STYLE> styles;
    SpareTable<ACAD_DIMSTYLE> dimStyles;

    /// Calls `step` with each spare and the same table of the two documents, while it gives true.
    template <class Step>
    bool Each(DXF& drawing, DXF& defaults, Step step) {
        return step(linetypes, LinetypesOf(drawing), LinetypesOf(defaults)) &&
               step(layers, LayersOf(drawing), LayersOf(defaults)) &&
               step(styles, StylesOf(drawing), StylesOf(defaults)) &&
               step(dimStyles, DimStylesOf(drawing), DimStylesOf(defaults));
    }
};

/// The tables that the drawings of components start with. Each drawing draws with copies, so that whatever its
/// component does to them stays its own; the tables that it leaves as they were it shares afterwards.
class ComponentTables {
public:
    ComponentTables() {
        StartTemplate(m_defaults);
        m_defaults.Add_Default_LineType();
        TrimTables(m_defaults);
    }

    /// Gives the drawing copies of the defaults to draw with. False when memory is short.
    bool Lend(DXF& drawing) {
        // A component may build the drawing of another inside its own, which then needs copies of its own.
        if (m_spares.size() <= m_lent) m_spares.emplace_back();
        SpareTables& spares = m_spares[m_lent];
        const bool filled = spares.Each(drawing, m_defaults, [](auto& spare, const auto& table, const auto& defaults) {
            return spare.Fill(table, defaults);
        });
        if (!filled) return false;
        spares.Each(drawing, m_defaults, [](auto& spare, const auto& table, const auto& defaults) {
            spare.LendTo(table, defaults);
            return true;
        });
        ++m_lent;
        return true;
    }

    /// After the drawing that was lent copies last has been drawn.
    void Settle(DXF& drawing) {
        m_spares[--m_lent].Each(drawing, m_defaults, [](auto& spare, const auto& table, const auto& defaults) {
            spare.Settle(table, defaults);
            return true;
        });
    }

private:
    CDXF_3D m_defaults;
    std::deque<SpareTables> m_spares;  ///< One set for each depth of drawings built inside others.
    std::size_t m_lent = 0;            ///< Builds under way, on the user-interface thread.
};

/// Lends a drawing copies of the default tables while it lives.
class LentTables {
public:
    LentTables(ComponentTables& tables, DXF& drawing)
        : m_tables(tables), m_drawing(drawing), m_isLent(tables.Lend(drawing)) {}
    LentTables(const LentTables&) = delete;
    LentTables& operator=(const LentTables&) = delete;
    ~LentTables() {
        if (m_isLent) m_tables.Settle(m_drawing);
    }

    explicit operator bool() const { return m_isLent; }

private:
    ComponentTables& m_tables;
    DXF& m_drawing;
    bool m_isLent;
};

}  // namespace

CDXF_3D* CDXF_3D::NewForComponent(const std::function<void(CDXF_3D&)>& draw) {
    static ComponentTables tables;
    std::unique_ptr<CDXF_3D> builder;
    try {
        builder.reset(new CDXF_3D(SharingDefaults{}));
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    static std::uint64_t madeSoFar = 0;
    builder->m_nComponentSerial = ++madeSoFar;
    builder->m_bMemDxf = 1;
    builder->m_nMode = ModeWriting;
    {
        const LentTables lent(tables, *builder);
        if (!lent) return nullptr;
        if (draw) draw(*builder);
    }
    TrimTables(*builder);
    return builder.release();
}

CDXF_3D* NewMem3DDxf() {
    CDXF_3D* builder = new (std::nothrow) CDXF_3D;
    if (builder) StartTemplate(*builder);
    return builder;
}

CDXF_3D::~CDXF_3D() = default;

void CDXF_3D::Set_Default_ENV() {
    SpaceEnvironment::operator=({});
}

void CDXF_3D::SetCurColor(const wchar_t* colour) {
    SetName(m_szCurColor, colour);
}

void CDXF_3D::SetCurColor(int colour) {
    SetCurColor(Format(L"%d", colour));
}

void CDXF_3D::SetCurLayer(const wchar_t* layer) {
    SetName(m_szCurLayer, layer);
}

void CDXF_3D::SetCurStyle(const wchar_t* style) {
    SetName(m_szCurStyle, style);
}

void CDXF_3D::SetCurLType(const wchar_t* linetype) {
    SetName(m_szCurLType, linetype);
}

int CDXF_3D::Push_ENV() {
    m_EnvList.push_back(*this);
    return 1;
}

int CDXF_3D::Pop_ENV() {
    return PopEnvironment<SpaceEnvironment>(*this, m_EnvList);
}

void CDXF_3D::Add_Default_LineType() {
    AddDefaultLinetypes(*this);
}

void CDXF_3D::Convert_XY(float& x, float& y, float& z) const {
    Transform(*this, x, y, z);
}

void CDXF_3D::Convert_XY(double& x, double& y, double& z) const {
    Transform(*this, x, y, z);
}

void CDXF_3D::Draw_Point(double x, double y, double z) {
    Convert_XY(x, y, z);
    Write_Point(x, y, z, m_szCurLayer);
}

void CDXF_3D::Draw_Line(double x1, double y1, double z1, double x2, double y2, double z2, double ltScale) {
    const DxfPoint a = Placed(*this, x1, y1, z1), b = Placed(*this, x2, y2, z2);
    Write_Line(a.x, a.y, a.z, b.x, b.y, b.z, ltScale, m_szCurLayer, m_szCurColor, m_szCurLType);
}

void CDXF_3D::Draw_Lines(int count, const float* x, const float* y, const float* z) {
    for (int i = 1; x && y && z && i < count; ++i) Draw_Line(x[i - 1], y[i - 1], z[i - 1], x[i], y[i], z[i]);
}

void CDXF_3D::Draw_Text(double x, double y, double z, double height, double angle, const wchar_t* text) {
    Convert_XY(x, y, z);
    Write_Text(x, y, z, height * m_fTextScale, angle + m_fRotate, text, m_szCurStyle, m_szCurLayer, m_szCurColor,
               m_szCurLType);
}

void CDXF_3D::Draw_Circle(double x, double y, double z, double radius, double ltScale) {
    Convert_XY(x, y, z);
    Write_Circle(x, y, z, radius * m_fScale, ltScale, m_szCurLayer, m_szCurColor, m_szCurLType);
}

void CDXF_3D::Draw_Arc(double x, double y, double z, double radius, double startAngle, double endAngle,
                       double ltScale) {
    Convert_XY(x, y, z);
    Write_Arc(x, y, z, radius * m_fScale, startAngle + m_fRotate, endAngle + m_fRotate, ltScale, m_szCurLayer,
              m_szCurColor, m_szCurLType);
}

void CDXF_3D::Draw_Pline(double x1, double y1, double z1, double x2, double y2, double z2, double startWidth,
                         double endWidth, double ltScale) {
    const DxfPoint a = Placed(*this, x1, y1, z1), b = Placed(*this, x2, y2, z2);
    Write_Pline(a.x, a.y, a.z, b.x, b.y, b.z, startWidth * m_fWidthScale, endWidth * m_fWidthScale, ltScale,
                m_szCurLayer, m_szCurColor, m_szCurLType);
}

void CDXF_3D::Draw_Pline(int count, float* x, float* y, float* z, const float* bulges, int closed, float* startWidths,
                         float* endWidths, float ltScale) {
    if (count < 2 || !x || !y || !z) return;
    for (int i = 0; i < count; ++i) Convert_XY(x[i], y[i], z[i]);
    ScaleWidths(count, startWidths, endWidths, m_fScale);
    Write_Pline(count, x, y, z, bulges, closed, startWidths, endWidths, ltScale, m_szCurLayer, m_szCurColor,
                m_szCurLType);
}

void CDXF_3D::Draw_PArc(float x, float y, float z, float radius, float startAngle, float endAngle, float startWidth,
                        float endWidth) {
    Convert_XY(x, y, z);
    PolylineArc({x, y, z}, radius * m_fScale, startAngle + m_fRotate, endAngle + m_fRotate)
        .Write(*this, startWidth, endWidth, m_szCurLayer, m_szCurColor, m_szCurLType);
}

void CDXF_3D::Draw_Solid(double x1, double y1, double z1, double x2, double y2, double z2, double x3, double y3,
                         double z3, double x4, double y4, double z4) {
    WriteCorners(*this, &DXF::Write_Solid, {{{x1, y1, z1}, {x2, y2, z2}, {x3, y3, z3}, {x4, y4, z4}}});
}

void CDXF_3D::Draw_3DFace(double x1, double y1, double z1, double x2, double y2, double z2, double x3, double y3,
                          double z3, double x4, double y4, double z4) {
    WriteCorners(*this, &DXF::Write_3DFace, {{{x1, y1, z1}, {x2, y2, z2}, {x3, y3, z3}, {x4, y4, z4}}});
}

void CDXF_3D::MoveTo(float x, float y, float z) {
    m_fPenX = x;
    m_fPenY = y;
    m_fPenZ = z;
}

void CDXF_3D::MoveTo_Relative(float dx, float dy, float dz) {
    MoveTo(m_fPenX + dx, m_fPenY + dy, m_fPenZ + dz);
}

void CDXF_3D::LineTo(float x, float y, float z) {
    Draw_Line(m_fPenX, m_fPenY, m_fPenZ, x, y, z);
    MoveTo(x, y, z);
}

void CDXF_3D::LineTo_Relative(float dx, float dy, float dz) {
    LineTo(m_fPenX + dx, m_fPenY + dy, m_fPenZ + dz);
}

void CDXF_3D::PlineTo(float x, float y, float z, float startWidth, float endWidth) {
    Draw_Pline(m_fPenX, m_fPenY, m_fPenZ, x, y, z, startWidth, endWidth);
    MoveTo(x, y, z);
}

void CDXF_3D::PlineTo_Relative(float dx, float dy, float dz, float startWidth, float endWidth) {
    PlineTo(m_fPenX + dx, m_fPenY + dy, m_fPenZ + dz, startWidth, endWidth);
}
