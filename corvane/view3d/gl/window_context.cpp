// The OpenGL window's context and what lives in it: textures and font.
#include <corvane/view3d/gl/window.h>

#include <corvane/drawing/entities/render/shx.h>
#include <corvane/view3d/gl/dib_image.h>

#include <GL/glu.h>

namespace {

// Gives the window a rendering context and keeps what depends on it: the device context, the
// textures and the font. InitializeOpenGL is the way in; it has a pixel format set and a context
// created and made current, then sizes the view and forms the shape font's lists. A context that
// is already current is adopted instead, and m_hOwnRC is kept apart from m_hRC so that ReleaseRC
// deletes only what was created here. ReleaseGraphics drops font, textures and drawing list first,
// then the context, and the device context last.
constexpr int MostTextures = 1 << 20;

void ShowError(const wchar_t* text) {
    MessageBox(nullptr, text, L"Error", MB_OK);
}

void ShowLastError() {
    wchar_t text[512] = {};
    FormatMessage(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, GetLastError(), 0, text,
                  std::size(text), nullptr);
    ShowError(text);
}

// wglCreateContext needs a device context whose pixel format is set, so InitializeRC runs this
// first. ChoosePixelFormat returns the nearest match, so the depth obtained may differ from the 32
// bits asked for.
bool SetUpPixelFormat(HDC dc) {
    PIXELFORMATDESCRIPTOR wanted{};
    wanted.nSize = sizeof wanted;
    wanted.nVersion = 1;
    wanted.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
    wanted.iPixelType = PFD_TYPE_RGBA;
    wanted.cColorBits = 24;
    wanted.cDepthBits = 32;
    wanted.iLayerType = PFD_MAIN_PLANE;

    const int format = ChoosePixelFormat(dc, &wanted);
    if (format == 0) {
        ShowLastError();
        return false;
    }
    if (!SetPixelFormat(dc, format, &wanted)) {
        ShowError(L"设置像素格式失败!");
        return false;
    }
    return true;
}

}  // namespace

CDC* COpenGlWnd::DeviceContext() {
    if (!m_dc && m_hWnd) m_dc.emplace(this);
    return m_dc ? &*m_dc : nullptr;
}

void COpenGlWnd::InitializeOpenGL(int width, int height) {
    if (!InitializeRC()) return;
    SizeOpenGLScreen(width, height, m_bPerspective);
    G_ShapeFont.FormTxtList(DeviceContext());
}

int COpenGlWnd::InitializeRC() {
    // m_hOwnRC is left unchanged here, so ReleaseRC doesn't delete an adopted context, yet still
    // deletes the window's own one after a second call.
    if (const HGLRC current = wglGetCurrentContext()) {
        m_hRC = current;
        return 0;
    }
    ReleaseRC();
    const CDC* dc = DeviceContext();
    if (!dc || !SetUpPixelFormat(dc->m_hDC)) return 0;
    m_hRC = m_hOwnRC = wglCreateContext(dc->m_hDC);
    if (m_hRC && wglMakeCurrent(dc->m_hDC, m_hRC)) return 1;
    ReleaseRC();
    return 0;
}

int COpenGlWnd::ReleaseRC() {
    if (m_hOwnRC) {
        if (wglGetCurrentContext() == m_hOwnRC) wglMakeCurrent(nullptr, nullptr);
        wglDeleteContext(m_hOwnRC);
    }
    m_hRC = m_hOwnRC = nullptr;
    return 1;
}

void COpenGlWnd::ReleaseGraphics() {
    m_font.Clear();
    DeleteTextures();
    m_drawingList.reset();
    m_bListBuilt = 0;
    ReleaseRC();
    m_dc.reset();
}

// Textures that can't be reached from here go with their context.
void COpenGlWnd::DeleteTextures() {
    if (IsContextCurrent()) {
        // Empty slots hold 0, which glDeleteTextures ignores, so the whole array can be passed.
        glDeleteTextures(m_pTextures.Size(), m_pTextures);
        glDeleteTextures(static_cast<GLsizei>(m_replacedTextures.size()), m_replacedTextures.data());
    }
    std::ranges::fill(m_pTextures, 0);
    m_replacedTextures.clear();
}

void COpenGlWnd::SetTextNum(int count) {
    // The textures go before Reset, which would overwrite the only record of their names.
    DeleteTextures();
    m_nTextNum = std::clamp(count, 0, MostTextures);
    m_pTextures.Reset(m_nTextNum);
}

int COpenGlWnd::CreateTexture(const char* path, int slot) {
    CDibImage image;
    if (slot < 0 || slot >= m_pTextures.Size() || !wglGetCurrentContext() || !image.LoadBmp(path)) return 0;

    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    const GLenum layout = image.m_nBytesPerPixel == 3 ? GL_BGR_EXT : GL_BGRA_EXT;
    if (gluBuild2DMipmaps(GL_TEXTURE_2D, image.m_nBytesPerPixel, image.m_nWidth, image.m_nHeight, layout,
                          GL_UNSIGNED_BYTE, image.RowPointer(0)) != 0) {
        // On failure the slot keeps its earlier texture.
        glDeleteTextures(1, &texture);
        return 0;
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);

    // A replaced texture stays valid until DeleteTextures; only its name moves to the second list.
    if (const GLuint replaced = std::exchange(m_pTextures[slot], texture)) m_replacedTextures.push_back(replaced);
    return 1;
}

int COpenGlWnd::SetGLFont(const wchar_t* face, int height) {
    const CDC* dc = DeviceContext();
    return m_font.CreateFontW(dc ? dc->m_hDC : nullptr, face, height);
}
