// Windows metafiles shown in place of a drawing.
#pragma once

#include <corvane/export.h>
#include <corvane/framework/core/rect.h>
#include <corvane/geometry/shapes/rect.h>

#include <vector>

class CDC;
class CFCoor;

/// A .wmf picture, with or without its placeable header, that zooms and pans like a drawing.
class CORVANE_API CQvMetaFile {
public:
    CQvMetaFile() = default;
    CQvMetaFile(const CQvMetaFile&) = delete;
    CQvMetaFile& operator=(const CQvMetaFile&) = delete;
    ~CQvMetaFile() { Clear(); }

    /// Drops the picture.
    void Clear();
    /// Drops the picture and reads another. 0, without a message, for a missing or damaged file.
    int LoadData(const wchar_t* path);
    /// The same, except that a failure keeps the earlier picture.
    int ReadWMFFile(const wchar_t* path);

    /// The world rectangle in which a picture is shown for a device rectangle: its size, right of and below the origin.
    CFRect GetFRect(CRect rc) const;
    /// Fits the picture into the size of `rc`, through the coordinate system where one is given. The first call after
    /// loading inverts whatever has the context's background colour and hides the first rectangle, which is taken for
    /// the picture's own background. 0 without a picture.
    int Draw(CDC* pDC, CFCoor* pCoor, CRect rc);

    HENHMETAFILE m_hEnhMetaFile = nullptr;  ///< Owned.
    /// In screen pixels. Without a placeable header, the shape of the window extent within 400 by 300.
    int m_nWidth = 0;
    int m_nHeight = 0;
    int m_nFileSize = 0;            ///< In bytes.
    std::vector<BYTE> m_pFileBits;  ///< The file without its placeable header.
    int m_bFirstDraw = 1;           ///< The next draw recolours the picture first.

private:
    void Adopt(HENHMETAFILE metafile);
    CRect FitInto(const CRect& rc, const CFCoor* pCoor) const;
};

/// Puts a placeable header of that size, at 1000 units an inch, in front of a metafile, whether or not it has one.
/// 0 when the file can't be read or replaced.
CORVANE_API int AddMetaHeader(const wchar_t* path, const float& width, const float& height);
