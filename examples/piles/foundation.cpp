// Forming and drawing the pile group.
#include "foundation.h"

#include <corvane/foundation/files/binary_writer.h>
#include <corvane/foundation/files/replacing_file.h>
#include <corvane/framework/core/ansi.h>

#include <cmath>
#include <random>

namespace {

// Builds a cap with a hole on six piles over textured ground and draws it, with labels on request.
// Prepare forms the solids; Draw then only repaints and sends them. A part's number links drawing
// to picking: DrawSolids pushes it as an OpenGL name and compares it with the selected one, and
// Describe turns it into words. The captions of the leaders are fixed text and don't follow the
// dimensions set here.
constexpr int PileCount = 6;
constexpr int CapName = PileCount;
constexpr float Spacing = 3, PileRadius = 0.4f, PileLength = 5;
constexpr float CapLength = 8, CapWidth = 5, CapDepth = 1.2f;
constexpr float CapUnderside = 2, GroundLevel = CapUnderside - PileLength;

CFPoint PlaceOfPile(int pile) {
    // The integer division pile / 3 gives the row, 0 or 1. Pile 4 is in column 1 of row 1, so it
    // stands at x = 0, z = -1.5.
    return {(pile % 3 - 1) * Spacing, 0, (0.5f - pile / 3) * Spacing};
}

void Paint(C3DObject& solid, COLORREF colour) {
    solid.m_bColorMode = 1;
    solid.SetFacesColor(colour, 1);
}

/// Writes a bitmap of speckled soil.
bool WriteSoilPicture(const CString& path) {
    // A bitmap row must be a multiple of 4 bytes long. 3 * 128 = 384 is, so the pixels can follow
    // one another without padding; a size such as 130 would need it.
    constexpr int Size = 128;
    const BITMAPINFOHEADER info{sizeof info, Size, Size, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
    constexpr DWORD PixelsAt = sizeof(BITMAPFILEHEADER) + sizeof info;
    const BITMAPFILEHEADER header{MAKEWORD('B', 'M'), PixelsAt + 3 * Size * Size, 0, 0, PixelsAt};

    Corvane::ReplacingFile file(path, L"wb");
    Corvane::BinaryWriter writer(file.Stream());
    writer.WriteBytes(&header, sizeof header);
    writer.WriteBytes(&info, sizeof info);
    std::minstd_rand random;
    for (int pixel = 0; pixel < Size * Size; ++pixel) {
        const unsigned grain = random() % 60;
        for (const unsigned base : {70, 125, 150}) writer.Write(static_cast<BYTE>(base + grain));
    }
    return writer.Ok() && file.Commit();
}

void BeginPicture(COpenGlWnd& view) {
    constexpr float Sun[] = {0.3f, 0.8f, 0.7f, 0}, Daylight[] = {0.35f, 0.35f, 0.35f, 1};
    glClearColor(0.07f, 0.09f, 0.14f, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    // glScalef below also scales the normals, and without this the lighting would change with the
    // zoom.
    glEnable(GL_NORMALIZE);
    glLoadIdentity();
    // Placed while the matrix is the identity, so the light stays fixed to the viewer as the model
    // turns.
    glLightfv(GL_LIGHT0, GL_POSITION, Sun);
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, Daylight);

    view.m_Camera.Look();
    // OpenGL applies the last transformation to the points first: turn about y, then about x, then
    // pan, then scale.
    glScalef(view.m_fScale, view.m_fScale, view.m_fScale);
    glTranslatef(view.m_fPanX, view.m_fPanY, view.m_fPanZ);
    glRotatef(view.m_fRotX, 1, 0, 0);
    glRotatef(view.m_fRotY, 0, 1, 0);
}

void DrawLabels(CGLFont& font) {
    constexpr float Front = CapWidth / 2, Right = CapLength / 2, Top = CapUnderside + CapDepth, Gap = 0.8f;
    const float xs[] = {-Spacing, 0, Spacing}, ys[] = {-1, -1, -1}, zs[] = {Front, Front, Front};
    font.SetXScale(0.8);
    font.SetYScale(0.8);
    font.PrintDimension(3, xs, ys, zs);
    font.PrintDimension_XY(-Right - Gap, GroundLevel, -Right - Gap, CapUnderside, Front);
    font.PrintDimension(Right + Gap, CapUnderside, Front, Right + Gap, CapUnderside, -Front);
    font.PrintLeader(L"承台 C30", -Right + Gap, Top, 0, 1.8f, TRUE, TRUE);
    font.PrintLeader(L"预留孔 2.0×1.6", 0.5f, Top, 0, 1.8f, FALSE, TRUE);
    font.PrintLeader(L"钻孔灌注桩 d=800", Spacing + PileRadius, -1.5f, Spacing / 2, 2, FALSE, TRUE);
}

}  // namespace

void Foundation::Prepare(COpenGlWnd& view) {
    m_piles.resize(PileCount);
    for (int pile = 0; pile < PileCount; ++pile) {
        const CFPoint at = PlaceOfPile(pile);
        // The foot is 1 below the mean ground level, deeper than the relief of 0.3 in FormGround
        // can expose.
        m_piles[pile].FormColumn(PileRadius, at.x, GroundLevel - 1, at.z, at.x, CapUnderside, at.z, 360, 10);
    }
    FormCap();
    FormGround(view);

    view.SetGLFont(L"黑体", 16);
    std::ranges::fill(view.glFont()->m_fTextColor, 1.0f);
}

// The outlines are clockwise about the axis, which stands the cap on the piles.
void Foundation::FormCap() {
    constexpr float X = CapLength / 2, Y = CapWidth / 2;
    // The axis starts at y = CapUnderside and outline coordinates are absolute, so y runs around
    // 2, from 4.5 to -0.5, rather than around 0.
    const float xs[] = {-X, X, X, -X}, ys[] = {CapUnderside + Y, CapUnderside + Y, CapUnderside - Y, CapUnderside - Y};
    const float holeXs[] = {-1, 1, 1, -1};
    const float holeYs[] = {CapUnderside + 0.8f, CapUnderside + 0.8f, CapUnderside - 0.8f, CapUnderside - 0.8f};
    m_cap.FormPolygonPoleEx(4, xs, ys, 0, CapUnderside, 0, 0, CapUnderside + CapDepth, 0);
    m_cap.AddHole(4, holeXs, holeYs);
    Paint(*m_cap.m_vHolePoles[0], RGB(120, 120, 125));
}

void Foundation::FormGround(COpenGlWnd& view) {
    m_ground.FormTerrain(40, 12, 50, 16);
    for (int i = 0; i < m_ground.m_nPointNum; ++i) {
        float* point = &m_ground.m_pPoints[3 * i];
        point[1] = GroundLevel + 0.3f * std::sin(0.8f * point[0]) * std::cos(0.7f * point[2]);
    }
    Paint(m_ground, RGB(220, 220, 220));

    const CString path = L"soil.bmp";
    // If the picture or the texture fails, the ground keeps its plain colour.
    if (WriteSoilPicture(path) && view.CreateTexture(Corvane::WideToAnsi(path.View()).c_str(), 0))
        m_ground.SetTexture(view.m_pTextures[0]);
}

void Foundation::DrawSolids(int selected) {
    const auto drawNamed = [selected](C3DObject& solid, int name) {
        Paint(solid, name == selected ? RGB(255, 150, 30) : RGB(175, 178, 182));
        glPushName(name);
        solid.Draw_Object();
        glPopName();
    };
    for (int pile = 0; pile < PileCount; ++pile) drawNamed(m_piles[pile], pile);
    drawNamed(m_cap, CapName);

    // Texturing is on for the ground alone, which is drawn without a name and so can't be selected
    // as a part.
    glEnable(GL_TEXTURE_2D);
    m_ground.Draw_Object();
    glDisable(GL_TEXTURE_2D);
}

void Foundation::Draw(COpenGlWnd& view, bool labelled) {
    BeginPicture(view);
    DrawSolids(view.m_nSelectedID);
    if (labelled) DrawLabels(*view.glFont());
}

CString Foundation::Describe(int name) {
    if (name == COpenGlWnd::NoObject) return L"未选中构件";
    if (name == CapName) return Corvane::Format(L"承台：%.1f × %.1f × %.1f m", CapLength, CapWidth, CapDepth);
    const CFPoint at = PlaceOfPile(name);
    // The numbers shown start at 1 and y is -z, so pile 4 reads as number 5 at x = 0.0, y = 1.5.
    return Corvane::Format(L"%d 号桩：x = %.1f m，y = %.1f m", name + 1, at.x, -at.z);
}
