// The OpenGL window's life, its projection, and the frame that it draws of a drawing.
#include <corvane/view3d/gl/window.h>

#include <corvane/drawing/document/dxf.h>
#include <corvane/framework/windows/placeholder.h>
#include <corvane/view3d/field/chang.h>
#include <corvane/view3d/gl/primitives.h>

using namespace Corvane;

namespace {

// Runs an OpenGL child window that leaves the drawing to its parent. Creation sets up the context,
// and each paint sends the parent a notice, which it can answer by calling RenderScreen. That
// replays a display list, which BuildListDxf must have compiled beforehand, centred by the extent
// stored with it. The sizing code keeps the projection apart from this and leaves the model-view
// matrix selected, as the frame code expects.
constexpr float LightPosition[] = {10, 10, 10, 1};
constexpr float BaseScale = 0.5f;
constexpr float MetresPerMillimetre = 0.001f;

void BeginFrame() {
    glClearColor(0, 0, 0, 0);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_DEPTH_TEST);
    glClearDepth(1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_LIGHTING);
    glShadeModel(GL_SMOOTH);
    glLoadIdentity();
    // OpenGL transforms a light's position by the matrix in force at this call. Set under the
    // identity, before the camera looks, the light keeps its place relative to the viewer.
    glLightfv(GL_LIGHT0, GL_POSITION, LightPosition);
}

}  // namespace

int CreateOpenGlWnd(CWnd* pParent, COpenGlWnd* pWnd, int nID, int nCmdShow) {
    return CreateOverControl(pParent, pWnd, nID, nCmdShow);
}

int MoveOpenGlWnd(CWnd* pParent, COpenGlWnd* pWnd, int nID) {
    const auto place = PlaceOfControl(pParent, nID);
    if (!place || !pWnd) return 0;
    pWnd->MoveWindow(&*place);
    return 1;
}

BEGIN_MESSAGE_MAP(COpenGlWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_WM_PAINT()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_MBUTTONDOWN()
    ON_WM_MBUTTONUP()
    ON_WM_RBUTTONDOWN()
    ON_WM_RBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_WM_NCMOUSEMOVE()
    ON_WM_MOUSEWHEEL()
END_MESSAGE_MAP()

COpenGlWnd::COpenGlWnd() {
    SetTextNum(1);
}

COpenGlWnd::~COpenGlWnd() {
    // This also runs after OnDestroy has released everything, so ReleaseGraphics must bear being
    // called twice.
    ReleaseGraphics();
}

BOOL COpenGlWnd::Create(const RECT& rect, CWnd* pParent, UINT nID) {
    // Stored before CreateEx, which already sends messages to the new window while it runs.
    m_pParent = pParent;
    SetMouseLookArea(CRect(rect).Size());
    return CreateEx(WS_EX_CLIENTEDGE, AfxRegisterWndClass(CS_DBLCLKS), L"COpenGLWnd", WS_CHILD | WS_VISIBLE | WS_BORDER,
                    rect, pParent, nID);
}

int COpenGlWnd::OnCreate(CREATESTRUCT* pCreate) {
    if (CWnd::OnCreate(pCreate) == -1) return -1;
    CRect client;
    GetClientRect(&client);
    InitializeOpenGL(client.Width(), client.Height());
    return 0;
}

// A context that outlived its window would be borrowed by the next one.
void COpenGlWnd::OnDestroy() {
    ReleaseGraphics();
    CWnd::OnDestroy();
}

void COpenGlWnd::OnSize(UINT nType, int cx, int cy) {
    CWnd::OnSize(nType, cx, cy);
    SizeOpenGLScreen(cx, cy, m_bPerspective);
}

void COpenGlWnd::OnPaint() {
    // CPaintDC validates the window's update region; without it WM_PAINT would keep coming.
    const CPaintDC dc(this);
    Notify(GlDrawScene);
}

void COpenGlWnd::Notify(OpenGlNotice notice, UINT keys) const {
    // SendMessage waits, so the parent has finished its drawing when this returns.
    if (HandleOf(m_pParent)) m_pParent->SendMessage(WM_OPENGL_NOTIFY, notice, keys);
}

void COpenGlWnd::SizeOpenGLScreen(int width, int height, int perspective) {
    // A window can shrink to nothing; the lower limit of 1 keeps the divisions for the aspect
    // valid.
    height = std::max(height, 1);
    const double aspect = static_cast<double>(std::max(width, 1)) / height;
    glViewport(0, 0, width, height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    if (perspective) {
        gluPerspective(m_fFovy, aspect, m_fNear, m_fFar);
    } else {
        // Only the longer side is widened, so shapes keep their proportions: 800 by 400 doubles
        // left and right, 400 by 800 doubles bottom and top.
        const double wider = std::max(aspect, 1.0), taller = std::max(1 / aspect, 1.0);
        glOrtho(m_fOrthoLeft * wider, m_fOrthoRight * wider, m_fOrthoBottom * taller, m_fOrthoTop * taller, m_fNear,
                m_fFar);
    }
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

int COpenGlWnd::BuildListDxf() {
    if (!m_pDxf) return 0;
    // emplace destroys the earlier list holder before it makes the new one.
    m_nListID = m_drawingList.emplace(1).Base();
    m_bListBuilt = m_nListID != 0;
    if (!m_bListBuilt) return 0;

    glNewList(m_nListID, GL_COMPILE_AND_EXECUTE);
    m_pDxf->Draw3D_Opengl(DeviceContext());
    if (m_pChang) {
        // This is recorded in the list as well, so each replay leaves lighting off until
        // BeginFrame turns it on again.
        glDisable(GL_LIGHTING);
        m_pChang->DrawYunTu_OpenGL();
    }
    glEndList();

    m_ptMax = m_pDxf->Get_Max_Point();
    m_ptMin = m_pDxf->Get_Min_Point();
    return 1;
}

void COpenGlWnd::ApplyModelTransform() const {
    const float scale = m_nViewMode == ViewWalk ? BaseScale : BaseScale * m_fScale;
    glScalef(scale, scale, scale);
    // The pan comes after the scale, so it is scaled too: with a scale of 0.5, a pan of 2 moves
    // the model by 1.
    glTranslatef(m_fPanX, m_fPanY, m_fPanZ);
    if (!ModelTurns()) return;
    glRotatef(m_fRotX, 1, 0, 0);
    glRotatef(m_fRotY, 0, 1, 0);
}

void COpenGlWnd::RenderDxf() {
    if (!m_pDxf) return;
    m_Camera.Update();
    BeginFrame();
    m_Camera.Look();

    const ScopedMatrix matrix;
    ApplyModelTransform();
    const CFPoint sum = m_ptMax + m_ptMin;
    // The drawing's z becomes the scene's y, and its y becomes -z. An extent from the origin to
    // (4000, 2000, 3000) has its centre at (2, 1.5, -1).
    const CVector3 centre = CVector3(sum.x, sum.z, -sum.y) / 2 * MetresPerMillimetre;
    // The last transform acts first on the vertices, so the model turns about its own centre.
    glTranslatef(-centre.x, -centre.y, -centre.z);
    if (m_bListBuilt) glCallList(m_nListID);
}

void COpenGlWnd::RenderScreen() {
    RenderDxf();
    if (const CDC* dc = DeviceContext()) SwapBuffers(dc->m_hDC);
}
