// Windows metafiles shown in place of a drawing.
#include <corvane/drawing/document/pictures/metafile.h>
#include <corvane/drawing/document/pictures/metafile_format.h>
#include <corvane/drawing/entities/render/visible_area.h>
#include <corvane/foundation/files/binary_writer.h>
#include <corvane/foundation/files/replacing_file.h>
#include <corvane/foundation/files/whole_file.h>
#include <corvane/framework/core/numbers.h>
#include <corvane/framework/gdi/dc.h>
#include <corvane/geometry/shapes/coor.h>

#include <cmath>
#include <cstddef>

using namespace Corvane;

namespace {

// Turns a Windows metafile into an enhanced one with a size in screen pixels, and plays it fitted
// into a rectangle. Reading runs from the whole file through the header and the record check to
// the conversion, and the picture's fields change only once all of that has succeeded. The first
// drawing that is large enough swaps the handle for a copy recoloured against the background of
// that moment, and later ones play the same copy. Every change of handle goes through Adopt, which
// deletes the one before.
constexpr SIZE DefaultSize = {400, 300};
constexpr int HundredthsPerInch = 2540;
constexpr LONG OutOfSight = -100000;

std::optional<SIZE> SizeOnScreen(const PlaceableHeader& header) {
    const HDC screen = GetDC(nullptr);
    const int pixelsPerInch = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    // A header that gives no unit is read at 96 to the inch, which also keeps zero out of the
    // division. At 1000 units an inch, 1000 units make 2540 hundredths of a millimetre, or 96
    // pixels on a screen of 96 to the inch.
    const int unitsPerInch = header.unitsPerInch ? header.unitsPerInch : 96;
    const auto pixels = [&](int units) {
        return MulDiv(MulDiv(std::abs(units), HundredthsPerInch, unitsPerInch), pixelsPerInch, HundredthsPerInch);
    };
    const SIZE size = {pixels(header.right - header.left), pixels(header.bottom - header.top)};
    return size.cx > 0 && size.cy > 0 ? std::optional(size) : std::nullopt;
}

/// A file without a placeable header, or with one of no size, tells its shape only by its window extent: the picture
/// takes that shape within the default size, so that a circle stays round.
SIZE SizeOfShape(const std::optional<SIZE>& extent) {
    if (!extent) return DefaultSize;
    // Compares the two proportions without dividing. An extent of 1000 by 500 gives 300000 against
    // 200000, so the width is the limit and the size becomes 400 by 200.
    const bool wider = extent->cx * DefaultSize.cy > DefaultSize.cx * extent->cy;
    const SIZE size = wider ? SIZE{DefaultSize.cx, MulDiv(DefaultSize.cx, extent->cy, extent->cx)}
                            : SIZE{MulDiv(DefaultSize.cy, extent->cx, extent->cy), DefaultSize.cy};
    // An extent of 10000 by 1 would round to a height of 0, and FitInto divides by both sides.
    return {std::max<LONG>(size.cx, 1), std::max<LONG>(size.cy, 1)};
}

/// The colour that a record gives a pen, a brush or the text, if it does.
COLORREF* ColourOf(EMR* record) {
    switch (record->iType) {
        case EMR_CREATEBRUSHINDIRECT: return &reinterpret_cast<EMRCREATEBRUSHINDIRECT*>(record)->lb.lbColor;
        case EMR_CREATEPEN: return &reinterpret_cast<EMRCREATEPEN*>(record)->lopn.lopnColor;
        case EMR_SETTEXTCOLOR: return &reinterpret_cast<EMRSETTEXTCOLOR*>(record)->crColor;
        default: return nullptr;
    }
}

/// A copy of the picture in which nothing vanishes against the background.
HENHMETAFILE Recoloured(HENHMETAFILE metafile, COLORREF background) {
    // The first call only asks for the size, the second fills the buffer.
    std::vector<BYTE> bits(GetEnhMetaFileBits(metafile, 0, nullptr));
    GetEnhMetaFileBits(metafile, bits.size(), bits.data());
    bool firstRectangle = true;
    for (std::size_t at = 0; at + sizeof(EMR) <= bits.size();) {
        auto* record = reinterpret_cast<EMR*>(&bits[at]);
        // A length below that of the record head could stop the loop from advancing, and one
        // beyond the remaining bytes would lead outside the buffer.
        if (record->iType == EMR_EOF || record->nSize < sizeof(EMR) || record->nSize > bits.size() - at) break;
        if (record->iType == EMR_RECTANGLE && std::exchange(firstRectangle, false))
            reinterpret_cast<EMRRECTANGLE*>(record)->rclBox = {OutOfSight, OutOfSight, OutOfSight, OutOfSight};
        // The inversion flips each bit of the three channels: white on a white background turns
        // black.
        if (COLORREF* colour = ColourOf(record); colour && *colour == background) *colour ^= RGB(255, 255, 255);
        at += record->nSize;
    }
    // The result is a new metafile that the caller must own, or null on failure, in which case
    // Draw keeps the picture it has.
    return SetEnhMetaFileBits(bits.size(), bits.data());
}

bool DrawsText(const ENHMETARECORD& record) {
    switch (record.iType) {
        case EMR_EXTTEXTOUTA:
        case EMR_EXTTEXTOUTW:
        case EMR_POLYTEXTOUTA:
        case EMR_POLYTEXTOUTW: return true;
        default: return false;
    }
}

/// Whether the font that the context holds is small enough on the device for the system to draw its glyphs. A
/// context that can't tell, such as a metafile's, draws no glyphs itself.
bool FontFitsTheDevice(HDC dc) {
    TEXTMETRICW metrics{};
    POINT corners[] = {{0, 0}, {0, 0}, {0, 0}};
    if (!GetTextMetricsW(dc, &metrics)) return true;
    // One corner lies a text height from the origin and one a character width. Taking distances
    // from the converted origin removes any shift, and the hypotenuse allows for rotation: an
    // offset of 300 by 400 pixels counts as 500.
    corners[1].y = metrics.tmHeight;
    corners[2].x = metrics.tmMaxCharWidth;
    if (!LPtoDP(dc, corners, std::size(corners))) return true;
    const auto reach = [&](const POINT& corner) {
        return std::hypot(static_cast<double>(corner.x - corners[0].x), static_cast<double>(corner.y - corners[0].y));
    };
    return std::max(reach(corners[1]), reach(corners[2])) <= TallestSystemText;
}

/// Plays each record, except text whose glyphs would be too large to draw: a drawing leaves such text out as well.
int CALLBACK PlayRecord(HDC dc, HANDLETABLE* objects, const ENHMETARECORD* record, int objectCount, LPARAM) {
    // The records before this one have already been played, so the context holds the font that
    // this text would use. Returning 1 keeps the enumeration going even when a record is left out.
    if (!DrawsText(*record) || FontFitsTheDevice(dc)) PlayEnhMetaFileRecord(dc, objects, record, objectCount);
    return 1;
}

std::int16_t HeaderExtent(float length) {
    // Clamping comes before narrowing, so 40000 becomes 32767 instead of wrapping round to a
    // negative number.
    return static_cast<std::int16_t>(std::clamp(SaturatedInt(length), SHRT_MIN, SHRT_MAX));
}

}  // namespace

void CQvMetaFile::Adopt(HENHMETAFILE metafile) {
    // The old handle is deleted before the new one is stored, so the handle already held must not
    // be passed in again.
    if (m_hEnhMetaFile) DeleteEnhMetaFile(m_hEnhMetaFile);
    m_hEnhMetaFile = metafile;
}

void CQvMetaFile::Clear() {
    Adopt(nullptr);
    m_pFileBits = std::vector<BYTE>();
    m_bFirstDraw = 1;
}

int CQvMetaFile::LoadData(const wchar_t* path) {
    Clear();
    return ReadWMFFile(path);
}

int CQvMetaFile::ReadWMFFile(const wchar_t* path) {
    const std::optional<std::vector<BYTE>> file = ReadWholeFile(path);
    if (!file) return 0;
    const std::optional<PlaceableHeader> header = PlaceableHeader::Of(*file);
    // The span points into the file's buffer, which must live until the bits have been copied
    // below.
    const std::span bits = std::span(*file).subspan(header ? PlaceableHeaderSize : 0);
    const std::optional<std::vector<BYTE>> checked = CheckedMetafile(bits);
    if (!checked) return 0;

    std::optional<SIZE> size = header ? SizeOnScreen(*header) : std::nullopt;
    if (!size) size = SizeOfShape(WindowExtentOf(*checked));
    const METAFILEPICT picture = {MM_ANISOTROPIC, size->cx * 100, size->cy * 100, nullptr};
    const HENHMETAFILE metafile = SetWinMetaFileBits(checked->size(), checked->data(), nullptr, &picture);
    if (!metafile) return 0;
    Adopt(metafile);
    m_nWidth = size->cx;
    m_nHeight = size->cy;
    m_nFileSize = static_cast<int>(file->size());
    // Keeps the bytes as they were read, not the checked copy that was converted.
    m_pFileBits.assign(bits.begin(), bits.end());
    m_bFirstDraw = 1;
    return 1;
}

CFRect CQvMetaFile::GetFRect(CRect rc) const {
    return CFRect(0, -static_cast<float>(rc.Height()), rc.Width(), 0);
}

CRect CQvMetaFile::FitInto(const CRect& rc, const CFCoor* pCoor) const {
    const float roomWidth = rc.Width(), roomHeight = rc.Height();
    // For a picture of 400 by 200 in a room of 800 by 300, the full height needs a width of 600,
    // which fits, so the picture becomes 600 by 300. Both sides of the picture must be above zero,
    // as loading leaves them.
    const bool fillsHeight = roomWidth > roomHeight * m_nWidth / m_nHeight;
    const float width = fillsHeight ? roomHeight * m_nWidth / m_nHeight : roomWidth;
    const float height = fillsHeight ? roomHeight : roomWidth * m_nHeight / m_nWidth;
    const float scale = pCoor ? pCoor->GetScale() : 1;
    CRect box =
        pCoor ? pCoor->FPtoDP(CFRect(0, -height, width, 0)) : CRect(0, 0, SaturatedInt(width), SaturatedInt(height));
    // Centres the box: in that example 100 is left free on each side. The margin is in the units
    // of the room, so it is multiplied by the scale to match the converted box.
    box.OffsetRect(SaturatedInt((roomWidth - width) / 2 * scale), SaturatedInt((roomHeight - height) / 2 * scale));
    return box;
}

int CQvMetaFile::Draw(CDC* pDC, CFCoor* pCoor, CRect rc) {
    if (!m_hEnhMetaFile || !pDC) return 0;
    const CRect box = FitInto(rc, pCoor);
    // A box this small counts as drawn, and leaves the recolouring to a later call.
    if (box.Width() < 2 || box.Height() < 2) return 1;
    // The flag is cleared even if no recoloured copy can be made, so this is tried once for each
    // loaded picture.
    if (std::exchange(m_bFirstDraw, 0))
        if (const HENHMETAFILE visible = Recoloured(m_hEnhMetaFile, pDC->GetBkColor())) Adopt(visible);
    EnumEnhMetaFile(*pDC, m_hEnhMetaFile, PlayRecord, nullptr, &box);
    return 1;
}

int AddMetaHeader(const wchar_t* path, const float& width, const float& height) {
    // The contents are read into memory before the file at the same path is replaced.
    const std::optional<std::vector<BYTE>> bits = ReadWholeFile(path);
    if (!bits) return 0;
    ReplacingFile file(path, L"wb");
    BinaryWriter writer(file.Stream());
    for (const std::uint16_t word : PlaceableHeader{0, 0, HeaderExtent(width), HeaderExtent(height), 1000}.Words())
        writer.Write(word);
    writer.WriteBytes(bits->data(), bits->size());
    return writer.Ok() ? file.Commit() : file.Fail();
}
