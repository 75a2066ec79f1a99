// The child window that gives a host an OpenGL view.
#pragma once

#include <corvane/framework/windows/wnd.h>
#include <corvane/geometry/shapes/point.h>
#include <corvane/view3d/gl/camera.h>
#include <corvane/view3d/gl/font.h>
#include <corvane/view3d/owned.h>

class CChang;
class DXF;

/// Sent to the parent. wParam is a Corvane::OpenGlNotice; lParam holds the MK_... flags when the mouse is the cause.
inline constexpr UINT WM_OPENGL_NOTIFY = 0x1682;

namespace Corvane {

enum OpenGlNotice : WPARAM {
    GlDrawScene = 0,  ///< Draw and swap the buffers; in GL_SELECT mode, draw with names and don't swap.
    GlClick = 1,      ///< A left press, while picking is on or with a further key or button; twice with both.
    GlMouseMove = 3,  ///< The window has followed a drag, but does not redraw by itself.
};

/// The values of COpenGlWnd::m_nViewMode. From ViewTop on the host places the camera, and the model does not turn.
enum OpenGlViewMode {
    ViewWalk = 0,   ///< The wheel and a right drag move the camera; in all other modes the wheel scales the model.
    ViewOrbit = 1,  ///< This and ViewWalk turn the model with a left drag.
    ViewTop = 2,
    ViewBottom = 3,
    ViewLeft = 4,
    ViewRight = 5,
    ViewFront = 6,
    ViewBack = 7,
};

}  // namespace Corvane

/// An OpenGL view. The parent draws on WM_OPENGL_NOTIFY: its own scene, or a drawing through RenderScreen. The context
/// is made current once, at creation. It goes, with the font, textures and list, when the window is destroyed.
class CORVANE_API COpenGlWnd : public CWnd {
public:
    /// What picking gives where there is no object.
    static constexpr int NoObject = -1;

    /// No window and no context yet; one empty texture slot.
    COpenGlWnd();
    ~COpenGlWnd() override;

    /// Creates the child window, whose creation makes the context. The parent receives WM_OPENGL_NOTIFY.
    BOOL Create(const RECT& rect, CWnd* pParent, UINT nID);

    // The context. The window calls these itself.

    /// InitializeRC and, when that made a context, the projection and the glyphs of a drawing's texts.
    void InitializeOpenGL(int width, int height);
    /// Makes a context and gives 1. 0 when one is current already, which is then borrowed, or on a failure.
    int InitializeRC();
    /// Lets go of the context, and deletes it unless it is borrowed. Gives 1.
    int ReleaseRC();
    /// Sets viewport and projection, and resets the model-view matrix.
    void SizeOpenGLScreen(int width, int height, int perspective);

    // A drawing with its field

    /// Compiles m_pDxf and m_pChang as they are now. 0 without a drawing.
    int BuildListDxf();
    /// Clears the picture and draws the compiled list about the drawing's centre; nothing without a drawing.
    void RenderDxf();
    /// RenderDxf, then shows the picture.
    void RenderScreen();

    // Input

    /// Moves the camera a unit for each notch. Gives 1.
    int MouseWheel(UINT flags, short delta, CPoint pt);
    /// Whether a left press picks into m_nSelectedID.
    void EnableSelect();
    void DisableSelect();
    /// The name of the nearest object that the parent draws at a client point, or NoObject. Of nested names, the
    /// outermost.
    int RetrieveObjectID(int x, int y);

    // Textures and text

    /// Deletes all textures and makes that many empty slots.
    void SetTextNum(int count);
    /// Makes a texture from a 24- or 32-bit .bmp file, binds it and puts its name into a slot. 0, changing nothing, for
    /// another file or a slot that does not exist.
    int CreateTexture(const char* path, int slot);
    /// Makes the window's font; 0 on a failure.
    int SetGLFont(const wchar_t* face, int height);
    CGLFont* glFont() const { return m_pGLFont; }

    HGLRC m_hRC = nullptr;      ///< The context, the window's own or one that was current at its creation.
    CWnd* m_pParent = nullptr;  ///< Borrowed.
    int m_nTextNum = 0;         ///< The number of texture slots; 1 at first.
    Corvane::OwnedArray<GLuint> m_pTextures;  ///< 0 in an empty slot.
    DXF* m_pDxf = nullptr;                    ///< Borrowed. Its millimetres become the scene's metres.
    CChang* m_pChang = nullptr;               ///< Borrowed, and in metres.
    CPoint m_ptMouse;                         ///< The pointer when last pressed or moved, in client pixels.
    int m_bSelect = 0;                        ///< A left press picks.
    int m_bListBuilt = 0;                     ///< m_nListID holds the compiled drawing.
    GLuint m_nListID = ~0u;                   ///< The list of the compiled drawing.
    CFPoint m_ptMax;                          ///< With the next, the extent of the compiled drawing.
    CFPoint m_ptMin;
    int m_nSelectedID = NoObject;  ///< The name of the object last picked.
    float m_fRotX = 0;             ///< The model's rotation about x, and then about y, in degrees.
    float m_fRotY = 0;
    float m_fRotFactorX = 1;  ///< Degrees for a pixel of left drag.
    float m_fRotFactorY = 1;
    float m_fPanX = 0;  ///< The model's translation.
    float m_fPanY = 0;
    float m_fPanZ = 0;
    float m_fPanSpeedX = 0.05f;  ///< Units for a pixel of middle drag.
    float m_fPanSpeedY = 0.05f;
    float m_fPanSpeedZ = 0.05f;
    float m_fScale = 1;          ///< The model's scale, except in ViewWalk.
    float m_fScaleStep = 0.05f;  ///< For a notch of the wheel.
    CCamera m_Camera;            ///< Moved by the wheel and a right drag in ViewWalk.
    int m_bPerspective = 1;      ///< This and the next seven take effect in SizeOpenGLScreen.
    float m_fFovy = 45;
    float m_fNear = 0.5f;
    float m_fFar = 200;
    float m_fOrthoLeft = -50;  ///< The orthographic box, which is widened along the window's longer side.
    float m_fOrthoRight = 50;
    float m_fOrthoBottom = -50;
    float m_fOrthoTop = 50;
    int m_nViewMode = Corvane::ViewWalk;  ///< A Corvane::OpenGlViewMode.
    CPoint m_ptLast;                      ///< The pointer at the last step of a drag.
    int m_bLDown = 0;                     ///< The left, middle and right buttons are held in the window.
    int m_bMDown = 0;
    int m_bRDown = 0;
    int m_bRToggle = 0;                  ///< Flips at each right press, for the host.
    CGLFont* const m_pGLFont = &m_font;  ///< The window's font, made by SetGLFont.

protected:
    afx_msg int OnCreate(CREATESTRUCT* pCreate);
    afx_msg void OnDestroy();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnPaint();
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnMButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnMButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnRButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnNcMouseMove(UINT nHitTest, CPoint point);
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);

    DECLARE_MESSAGE_MAP()

private:
    void Notify(Corvane::OpenGlNotice notice, UINT keys = 0) const;
    /// Null without a window.
    CDC* DeviceContext();
    bool IsContextCurrent() const { return m_hRC && m_hRC == wglGetCurrentContext(); }
    void DeleteTextures();
    void ReleaseGraphics();

    bool ModelTurns() const { return m_nViewMode == Corvane::ViewWalk || m_nViewMode == Corvane::ViewOrbit; }
    void ApplyModelTransform() const;
    void BeginDrag(int& buttonHeld, CPoint point);
    void EndDrag(int& buttonHeld);
    void Pan(float dx, float dy);

    CGLFont m_font;
    /// The context and the font both use it, so it is held for as long as the window lives.
    std::optional<CClientDC> m_dc;
    HGLRC m_hOwnRC = nullptr;
    /// Those whose slot has been filled again live on, since a solid may still use them.
    std::vector<GLuint> m_replacedTextures;
    std::optional<Corvane::DisplayLists> m_drawingList;
};

/// Creates the window over a dialog's control, whose id it takes, and shows it. 0 without that control, or on a
/// failure.
CORVANE_API int CreateOpenGlWnd(CWnd* pParent, COpenGlWnd* pWnd, int nID, int nCmdShow);
/// Moves the window onto the control again; 0 without one.
CORVANE_API int MoveOpenGlWnd(CWnd* pParent, COpenGlWnd* pWnd, int nID);
