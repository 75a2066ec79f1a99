// Forming and drawing terrain.
#include <corvane/view3d/solids/terrain.h>

// Lays points in rows and joins them by index into lines and either triangles or quadrilaterals.
// FormGrid does this for both kinds of grid, starting from clear(), so forming again replaces the
// earlier surface. Quadrilaterals are kept apart in m_pQuads but counted in m_nFaceNum, which is
// why they have their own drawing method.
CTerrain::CTerrain(int nZ, float sizeZ, int nX, float sizeX) {
    FormTerrain(nZ, sizeZ, nX, sizeX);
}

void CTerrain::clear() {
    C3DObject::clear();
    Corvane::ResetAll(m_pQuads);
}

void CTerrain::AddTexturedPoint(CVector3 point, float s, float t) {
    AddPoint(point);
    m_pTexCoord[0].Append(s);
    m_pTexCoord[1].Append(t);
}

// Takes exactly four corners, one for each array of m_pQuads; a fifth would be written past the
// last array.
void CTerrain::AddQuad(std::initializer_list<int> corners) {
    for (int k = 0; const int corner : corners) m_pQuads[k++].Append(corner);
    ++m_nFaceNum;
}

void CTerrain::FormGrid(int nZ, float sizeZ, int nX, float sizeX, Cells cells) {
    clear();
    nZ = std::max(nZ, 1);
    nX = std::max(nX, 1);
    // The product is taken in long long, since two large int counts would overflow before the
    // comparison.
    if ((nZ + 1LL) * (nX + 1LL) > MostPoints) return;

    const float dz = sizeZ / nZ, dx = sizeX / nX;
    for (int row = 0; row <= nX; ++row)
        for (int column = 0; column <= nZ; ++column) {
            // The lines and faces name points that later turns of the loops add. With nZ = 2 and
            // nX = 1, point 0 has below = 3 and the quadrilaterals are 0 1 4 3 and 1 2 5 4.
            const int here = m_nPointNum, below = here + nZ + 1;
            AddTexturedPoint({-sizeX / 2 + row * dx, 0, -sizeZ / 2 + column * dz}, static_cast<float>(row) / nX,
                             static_cast<float>(column) / nZ);
            if (row < nX) AddLine(here, below);
            if (column < nZ) AddLine(here, here + 1);
            if (row == nX || column == nZ) continue;
            if (cells == Cells::Quads) {
                AddQuad({here, here + 1, below + 1, below});
            } else {
                AddFace(here, here + 1, below);
                AddFace(here + 1, below + 1, below);
            }
        }
}

void CTerrain::FormTerrain(int nZ, float sizeZ, int nX, float sizeX) {
    FormGrid(nZ, sizeZ, nX, sizeX, Cells::Triangles);
}

void CTerrain::FormTerrain_Quads(int nZ, float sizeZ, int nX, float sizeX) {
    FormGrid(nZ, sizeZ, nX, sizeX, Cells::Quads);
}

void CTerrain::FormTerrain_Quads_One(const float* xs, const float* ys, const float* zs) {
    constexpr float S[] = {0, 0, 1, 1}, T[] = {0, 1, 1, 0};
    clear();
    if (!xs || !ys || !zs) return;
    for (int i = 0; i < 4; ++i) {
        AddTexturedPoint({xs[i], ys[i], zs[i]}, S[i], T[i]);
        AddLine(i, (i + 1) % 4);
    }
    AddQuad({0, 1, 2, 3});
}

void CTerrain::Draw_Object_Quads() {
    if (m_bShowPoints) C3DObject::Draw_Points();
    if (m_bShowLines) C3DObject::Draw_Lines();
    if (!m_bShowFaces) return;
    LightFaces();
    // The texture has to be bound first, as OpenGL forbids that between glBegin and glEnd.
    BindTexture();
    glBegin(GL_QUADS);
    for (int i = 0, count = Corvane::HeldCount(m_nFaceNum, m_pQuads); i < count; ++i) {
        const int corners[] = {m_pQuads[0][i], m_pQuads[1][i], m_pQuads[2][i], m_pQuads[3][i]};
        SendFace(corners, {.textured = m_bTexture != 0});
    }
    glEnd();
}
