// The base of the solids: an indexed mesh, its appearance, and how it is drawn.
#pragma once

#include <corvane/framework/core/win32.h>
#include <corvane/geometry/shapes/point.h>
#include <corvane/geometry/shapes/vector3.h>
#include <corvane/view3d/owned.h>

#include <GL/gl.h>

#include <span>

/// A mesh that draws itself into the current OpenGL context, and leaves that in the state which it set. Copies are
/// deep. A segment or face that names a missing point is passed over.
class CORVANE_API C3DObject {
public:
    C3DObject() = default;
    C3DObject(const C3DObject&) = default;
    C3DObject& operator=(const C3DObject&) = default;
    virtual ~C3DObject() = default;

    /// Frees the mesh's arrays and leaves their counts.
    void Init();
    /// Empties the solid. Its appearance stays.
    virtual void clear();

    /// Each array has red, green, blue and alpha.
    void SetMaterial(const float* ambient, const float* diffuse, const float* specular, const float* emission,
                     float shininess);
    void SetPointsColor(COLORREF color);
    void SetLinesColor(COLORREF color);
    void SetRoundBoxColor(COLORREF color);
    /// Drawing replaces the alpha: by 0.5 with m_bBlend, else by 1.
    void SetFacesColor(COLORREF color, float alpha);
    /// The texture is borrowed, and shows while the host has GL_TEXTURE_2D enabled.
    void SetTexture(GLuint texture);

    /// The points, and the segments, unlit in their colours and one pixel wide.
    virtual void Draw_Points();
    virtual void Draw_Lines();
    /// Lit by light 0, with one normal for each face.
    virtual void Draw_Faces();
    /// Draws what the four m_bShow switches ask for.
    virtual void Draw_Object();
    /// The dashed bounding box; nothing without points.
    virtual void Draw_RoundBox();
    /// Fills m_vBoxMin and m_vBoxMax; both are the origin without points.
    void Get_RoundBox();
    /// Sets the material or the colour of the faces.
    void OpenMaterial();

    int m_nPointNum = 0;  ///< The numbers of points, segments and triangles.
    int m_nLineNum = 0;
    int m_nFaceNum = 0;
    Corvane::OwnedArray<float> m_pPoints;       ///< x, y and z of each point.
    Corvane::OwnedArray<int> m_pLines[2];       ///< Segment k runs from point m_pLines[0][k] to [1][k], counted from 0.
    Corvane::OwnedArray<int> m_pFaces[3];       ///< Likewise the corners of triangle k, counter-clockwise from outside.
    int m_bTexture = 0;                         ///< Faces are drawn with m_nTexture and m_pTexCoord.
    Corvane::OwnedArray<float> m_pTexCoord[2];  ///< s and t of each point.
    GLuint m_nTexture = 0;                      ///< A GL texture name; borrowed.
    /// The material of the front faces: red, green, blue and alpha of each kind of light, and the shininess.
    float m_fAmbient[4] = {0.2f, 0.2f, 0.2f, 1};
    float m_fDiffuse[4] = {0.6f, 1, 0.9f, 1};
    float m_fSpecular[4] = {0, 0, 0, 1};
    float m_fEmission[4] = {0, 0, 0, 1};
    float m_fShininess = 10;
    int m_bShowPoints = 0;  ///< What Draw_Object draws: points, segments, faces, and with m_bShowRoundBox the box.
    int m_bShowLines = 0;
    int m_bShowFaces = 1;
    int m_bColorMode = 0;  ///< Faces take m_fFacesColor in place of the material.
    int m_bBlend = 0;      ///< The same, half transparent.
    /// Red, green and blue of the points, the segments, the faces (with alpha) and the box, from 0 to 1.
    float m_fPointsColor[3] = {1, 0, 0};
    float m_fLinesColor[3] = {0, 0, 1};
    float m_fFacesColor[4] = {50 / 255.0f, 1, 50 / 255.0f, 1};
    float m_fRoundBoxColor[3] = {0, 0, 1};
    int m_bShowRoundBox = 0;
    CVector3 m_vBoxMax;  ///< The bounding box, as Get_RoundBox found it.
    CVector3 m_vBoxMin;

protected:
    /// These three append to the arrays and count.
    void AddPoint(CVector3 point);
    void AddLine(int from, int to);
    void AddFace(int first, int second, int third);

    /// m_nPointNum, limited to what the array holds.
    int PointCount() const;
    CVector3 PointAt(int index) const;
    /// Moves a point that exists.
    void SetPoint(int index, CVector3 point);

    void DrawSegments(float width) const;
    /// Switches the light on and sets the material.
    void LightFaces();
    void BindTexture() const;
    /// What goes with the vertices of a face.
    struct FaceStyle {
        bool textured = false;
        bool reversed = false;
    };
    /// Sends one face between glBegin and glEnd, with the normal of its first three corners.
    void SendFace(std::span<const int> corners, FaceStyle style) const;
    /// Sends all triangles of the mesh between glBegin and glEnd.
    void SendTriangles(FaceStyle style) const;

private:
    bool HasPoints(std::span<const int> indices) const;
};

/// The base of a host's own 3D data.
class CORVANE_API C3DDataQv {
public:
    C3DDataQv() = default;
    C3DDataQv(const C3DDataQv&) = default;
    C3DDataQv& operator=(const C3DDataQv&) = default;
    virtual ~C3DDataQv() = default;

    /// Draws the data into the current context. The base draws nothing and gives 1.
    virtual int DrawMe_3D_OpenGL();

    CFPoint m_ptCenter;                          ///< The host's; the library reads none of the three.
    CFPoint m_ptMax{-100000, -100000, -100000};  ///< This and the next start as an empty extent.
    CFPoint m_ptMin{100000, 100000, 100000};
};
