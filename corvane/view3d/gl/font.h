// TrueType text, Chinese included, with dimensions and leaders in an OpenGL scene.
#pragma once

#include <corvane/export.h>
#include <corvane/framework/core/format.h>
#include <corvane/framework/gdi/objects.h>
#include <corvane/view3d/gl/display_lists.h>

#include <algorithm>
#include <optional>

/// A font whose outlines are one unit high and start at the origin. A face with a double-byte name makes its lists for
/// each text as it is drawn, so its text can't be compiled into a display list; nor can a character above 255.
class CORVANE_API CGLFont {
public:
    /// Extruded outlines, flat outlines, or bitmaps at a raster position.
    enum GLFontType : int { GL_FONT_SOLID = 0, GL_FONT_LINE = 1, GL_FONT_BITMAP = 2 };
    /// The display lists of a font: one for each character code below 256.
    static constexpr int ListCount = 256;

    CGLFont() = default;
    CGLFont(const CGLFont&) = delete;
    CGLFont& operator=(const CGLFont&) = delete;
    virtual ~CGLFont() = default;

    /// Makes the font in the current context; 0 on a failure. `dc` is borrowed for as long as the font is used. A null
    /// face is Times New Roman, and the height matters to bitmaps only.
    int CreateFontW(HDC dc, const wchar_t* face, int height);
    /// Deletes the lists and the font.
    void Clear();

    // Drawing. All but GLDrawText and PrintStringOld leave lighting on when they have drawn.

    /// Text with the material, under the text transform.
    void GLDrawText(const wchar_t* text);
    /// Unlit text in m_fTextColor, under the text transform.
    void PrintString(const wchar_t* text);
    /// The same for at most 255 formatted characters.
    template <class... Args>
    void PrintText(const wchar_t* format, const Args&... args) {
        PrintFormatted(format, {Corvane::FormatArgument(args)...});
    }
    /// Text without the transform. Bitmaps stand at (x, y, z); outlines at the origin, which they move on.
    void PrintStringOld(const wchar_t* text, double x, double y, double z);
    /// The width under the x scale. `lastAdvance` gets the last character's, unscaled.
    float Get_Text_Width(const wchar_t* text, float& lastAdvance);
    /// Makes list i for character i of m_strText, up to 256 of them. 0 when the last one failed.
    int GLDrawDBText();

    /// Draws a dimension with its length from each point to the next, unless that is within 0.001. Gives true.
    bool PrintDimension(int count, const float* xs, const float* ys, const float* zs);
    bool PrintDimension(float x1, float y1, float z1, float x2, float y2, float z2);
    /// A green dimension in the plane z whose label is never upside down. False for a length within 0.001.
    bool PrintDimension_XY(float x1, float y1, float x2, float y2, float z);
    /// These two draw nothing and give true; PrintDimension serves every direction.
    bool PrintDimension_XZ(float x1, float z1, float x2, float z2, float y);
    bool PrintDimension_YZ(float y1, float z1, float y2, float z2, float x);
    /// A line of that length at 45 degrees, and the text on a shelf at its end. Sets the x and y scales to 0.6.
    bool PrintLeader(const wchar_t* text, float x, float y, float z, float length, int left, int up);

    /// The depth of the outlines and their type hold for the lists that are made from now on.
    void SetFontSize(double depth) { m_dFontSize = depth; }
    void GetFontSize(double* depth) const {
        if (depth) *depth = m_dFontSize;
    }
    void SetFontType(GLFontType type) { m_nFontType = type; }
    void GetFontType(GLFontType* type) const {
        if (type) *type = m_nFontType;
    }
    void SetText(const wchar_t* text) { m_strText = text; }

    /// The text transform: a translation, then a scale, then rotations in degrees about x, y and z.
    void SetXOffset(double value) { m_dXOffset = value; }
    double GetXOffset() const { return m_dXOffset; }
    void SetYOffset(double value) { m_dYOffset = value; }
    double GetYOffset() const { return m_dYOffset; }
    void SetZOffset(double value) { m_dZOffset = value; }
    double GetZOffset() const { return m_dZOffset; }
    void SetXScale(double value) { m_dXScale = value; }
    double GetXScale() const { return m_dXScale; }
    void SetYScale(double value) { m_dYScale = value; }
    double GetYScale() const { return m_dYScale; }
    void SetZScale(double value) { m_dZScale = value; }
    double GetZScale() const { return m_dZScale; }
    void SetXRotate(double value) { m_dXRotate = value; }
    double GetXRotate() const { return m_dXRotate; }
    void SetYRotate(double value) { m_dYRotate = value; }
    double GetYRotate() const { return m_dYRotate; }
    void SetZRotate(double value) { m_dZRotate = value; }
    double GetZRotate() const { return m_dZRotate; }

    /// The material of GLDrawText. Each array has red, green, blue and alpha.
    void SetEmission(const float* color) { CopyColour(color, m_fEmission); }
    void GetEmission(float* color) const { CopyColour(m_fEmission, color); }
    void SetSpecular(const float* color) { CopyColour(color, m_fSpecular); }
    void GetSpecular(float* color) const { CopyColour(m_fSpecular, color); }
    void SetAmbient(const float* color) { CopyColour(color, m_fAmbient); }
    void GetAmbient(float* color) const { CopyColour(m_fAmbient, color); }
    void SetDiffuse(const float* color) { CopyColour(color, m_fDiffuse); }
    void GetDiffuse(float* color) const { CopyColour(m_fDiffuse, color); }
    void SetShininess(float value) { m_fShininess = value; }
    float GetShininess() const { return m_fShininess; }

    HDC m_hDC = nullptr;  ///< Borrowed from CreateFontW.
    CFont m_Font;         ///< The system's font.
    int m_bDBCS = 1;      ///< The face has a double-byte name.
    const int m_nListNum = ListCount;
    GLYPHMETRICSFLOAT m_GlyphMetrics[ListCount] = {};  ///< Of each outline list.
    GLubyte m_byListIndex[ListCount] = {};             ///< The lists that GLDrawDBText made, counted from the first.
    float m_fTextColor[3] = {1, 0, 0};                 ///< Of PrintString: red, green and blue.
    float m_fDimColor[3] = {0, 1, 0};                  ///< Of dimension lines and leaders.
    GLFontType m_nFontType = GL_FONT_SOLID;            ///< The type of the lists that are made next.
    GLuint m_nListBase = 0;                            ///< 0 without a font.
    double m_dFontSize = 0.05;                         ///< The depth of extruded outlines.
    /// The text transform: see SetXOffset.
    double m_dXOffset = 0;
    double m_dYOffset = 0;
    double m_dZOffset = 0;
    double m_dXScale = 1;
    double m_dYScale = 1;
    double m_dZScale = 1;
    double m_dXRotate = 0;
    double m_dYRotate = 0;
    double m_dZRotate = 0;
    /// The material of GLDrawText: see SetEmission.
    float m_fEmission[4] = {0, 0, 0, 1};
    float m_fSpecular[4] = {0, 0, 0, 1};
    float m_fAmbient[4] = {0.2f, 0.2f, 0.2f, 1};
    float m_fDiffuse[4] = {0.9f, 1, 0.9f, 1};
    float m_fShininess = 10;
    CString m_strText;  ///< The text last given.

private:
    static void CopyColour(const float* from, float* to) {
        if (from && to) std::copy_n(from, 4, to);
    }

    void PrintFormatted(const wchar_t* format, Corvane::FormatArguments arguments);
    bool HasOutlines() const { return m_bDBCS || m_nFontType == GL_FONT_SOLID || m_nFontType == GL_FONT_LINE; }
    bool MakeOutlines(wchar_t first, int count, GLuint list, GLYPHMETRICSFLOAT* metrics);
    bool MakeBitmaps(wchar_t first, int count, GLuint list);
    bool CanDrawText() const;
    void DrawTransformed();
    void DrawCharacters();
    void DrawUnlisted(wchar_t character);

    std::optional<Corvane::DisplayLists> m_lists;
};
