// The base of all components, and the layers that they lie on.
#pragma once

#include <corvane/export.h>
#include <corvane/framework/core/array.h>
#include <corvane/framework/core/rect.h>
#include <corvane/framework/core/string.h>
#include <corvane/geometry/shapes/point.h>
#include <corvane/geometry/shapes/rect.h>

#include <cstdio>

class CDC;
class CDXF_3D;
class CFCoor;
class CFRegion;
class CGouJianLayer;
class DXF;

/// The name of the layer that new components take; "0" at load.
extern CORVANE_API CString G_strCurLayer;

/// A component (GouJian): an object that a host places and edits, or a rubber band.
///
/// A derived class draws itself into a builder. That model is kept, one for each status, and serves drawing, picking
/// and snapping: whoever changes the geometry calls `ReGen`. A grip point is a JiaDian.
class CORVANE_API CGouJian {
public:
    /// Values of `m_byteStatus`. With any other the component has no model.
    enum Status : unsigned char { StatusNormal = 0, StatusSelected = 1 };
    /// Bits of the mask of `GetCatchPoint`. End points include centres and single points.
    enum CatchKind : unsigned int { CatchEnds = 1, CatchMiddles = 2, CatchThirds = 4 };
    /// The ID word is type << TypeShift | sequence number.
    static constexpr int TypeShift = 24;
    static constexpr DWORD SequenceMask = (1u << TypeShift) - 1;

    virtual ~CGouJian();
    /// Copies ID, number and status; not the layer, nor the models.
    CGouJian& operator=(const CGouJian& source);

    /// Draws the component, as it looks in its present status, into an empty builder.
    virtual int DrawDXF(CDXF_3D* pDxf) = 0;
    /// A copy for the caller to delete.
    virtual CGouJian* Clone() const = 0;
    /// Appends the grips.
    virtual int GetJiaDian(CArray<CFPoint>& /*points*/) { return 0; }
    /// Moves a grip by `delta` world units, and may give a hint to show beside the cursor.
    virtual int OnDragJiaDian(int /*index*/, CFPoint& /*delta*/, CString& /*hint*/) { return 1; }
    /// A click during input. The grip that follows the mouse from now on, or -1 for the same as before.
    virtual int OnLButtonDown(CFPoint& /*point*/) { return -1; }
    virtual int OnLButtonDbClk(CFPoint& /*point*/) { return -1; }
    /// Read and write ID, number, status and layer name on a binary stream. 0 when the stream fails.
    virtual int LoadData(FILE* stream);
    virtual int SaveData(FILE* stream);

    /// Selects or deselects; both models stay, so switching back and forth costs nothing.
    virtual void set_m_byteStatus(unsigned char status) { m_byteStatus = status; }
    /// For `DrawDXF`: gives the builder the layer's colour and returns it. -1, changing nothing, on layer "0" or none.
    virtual int UseLayerColor(CDXF_3D* pDxf);
    /// Draws the model at the system's view angles, with the grips while selected. 0 when hidden.
    virtual int Draw(CDC* pDC, CFCoor* pCoor);
    /// With mode 1, whether the whole model lies inside; otherwise whether any of it is hit. 0 when hidden or empty.
    virtual int HitTest(const CFRegion& region, int mode, CFCoor* pCoor);
    virtual int HitTest(const CFRect& rect, int mode, CFCoor* pCoor);
    /// The projected extent of model and grips; 0, 0, 0, 0 when there is neither.
    virtual CFRect GetFrect(CFCoor* pCoor);
    /// Drops the models. Returns 1.
    virtual int ReGen();
    /// The first grip within 3 pixels of a device point; -1 when there is none, or unless visible and selected.
    virtual int HitTestJiaDian(CPoint point, CFCoor* pCoor);
    /// Appends the snap points of the kinds in the mask, entity by entity. 0 when hidden.
    virtual int GetCatchPoint(unsigned int mask, CArray<CFPoint>& points);

    /// The model of the present status, which stays the component's; built on first use. Its tables are full.
    DXF* GetDXF();
    /// 0 while the component's layer is switched off.
    int IsVisable() const;

    /// The component type (Gjlx).
    unsigned char get_Gjlx() const { return static_cast<unsigned char>(m_dwGouJianID >> TypeShift); }
    unsigned char GetGjlx() const { return get_Gjlx(); }
    void set_Gjlx(unsigned char type) { m_dwGouJianID = DWORD{type} << TypeShift | (m_dwGouJianID & SequenceMask); }
    DWORD GetID() const { return m_dwGouJianID; }
    DWORD get_m_dwGouJianID() const { return m_dwGouJianID; }
    void set_m_dwGouJianID(DWORD id) { m_dwGouJianID = id; }
    DWORD get_m_dwGouJianNO() const { return m_dwGouJianNO; }
    void set_m_dwGouJianNO(DWORD number) { m_dwGouJianNO = number; }
    unsigned char get_m_byteStatus() const { return m_byteStatus; }

    CDXF_3D* m_pDxfNormal = nullptr;  ///< Owned, like the next; null until needed.
    CDXF_3D* m_pDxfSelected = nullptr;
    DWORD m_dwGouJianID = 0;                    ///< The type in the top byte, and a sequence number.
    DWORD m_dwGouJianNO = 0;                    ///< A number of the host's.
    unsigned char m_byteStatus = StatusNormal;  ///< A `Status`.
    CString m_strLayer = G_strCurLayer;         ///< The name of the layer that it lies on.
    CGouJianLayer* m_pGouJianLayer = nullptr;   ///< Borrowed.

protected:
    CGouJian() = default;
    /// Copies what assignment does: the copy lies on the current layer.
    CGouJian(const CGouJian& source) { *this = source; }
};

/// A layer. It is a component so that it is stored, saved and undone like those that lie on it.
class CORVANE_API CGouJianLayer : public CGouJian {
public:
    /// The component type that containers give a layer.
    static constexpr unsigned char Type = 153;
    /// The size of a name field, terminator included.
    static constexpr int NameSize = 30;

    CGouJianLayer() = default;
    CGouJianLayer(const CGouJianLayer&) = default;
    CGouJianLayer& operator=(const CGouJianLayer&) = default;
    ~CGouJianLayer() override;

    int DrawDXF(CDXF_3D* /*pDxf*/) override { return 0; }
    CGouJian* Clone() const override { return new CGouJianLayer(*this); }
    int LoadData(FILE* stream) override;
    int SaveData(FILE* stream) override;

    int m_bCurrent = 0;                      ///< Not saved.
    wchar_t m_szLayerName[NameSize] = L"0";  ///< On the layer "0" components keep their own colours.
    int m_nColor = 0;                        ///< A colour number.
    int m_bVisible = 1;                      ///< While 0 its components are neither drawn, picked nor snapped to.
    wchar_t m_szLineType[NameSize] = L"CONTINUOUS";
};

/// The type of the component whose record comes next in a binary stream, which stays where it is. 0 at the end.
CORVANE_API unsigned char GetNextGouJianType(FILE* stream);
