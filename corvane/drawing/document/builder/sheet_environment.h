// The current settings of a construction drawing.
#pragma once

namespace Corvane {

/// What CBase_SGT::Push_ENV saves. Lengths are in drawing units; SetBiLiChi derives them from the drawing scale.
struct SheetEnvironment {
    /// Bits of m_nDimTextOut. Of several, the first of below, above, left and right counts.
    enum TextPlace { TextLeft = 1, TextRight = 2, TextAbove = 4, TextBelow = 8 };

    float m_fBiLiChi = 1;            ///< The drawing scale (BiLiChi): drawing units for a millimetre of paper.
    wchar_t m_strColor[100] = L"7";  ///< "BYLAYER" or a colour number.
    wchar_t m_strLayer[100] = L"0";
    wchar_t m_strStyle[100] = L"STANDARD";
    wchar_t m_strLType[100] = L"BYLAYER";

    // The user transform: turn, then scale, then shift.
    float m_fOrgX = 0;
    float m_fOrgY = 0;
    float m_fScale = 1;
    float m_fRotate = 0;      ///< Degrees, counter-clockwise.
    float m_fTextScale = 1;   ///< Multiplies text heights, which m_fScale doesn't.
    float m_fWidthScale = 1;  ///< Multiplies the widths of two-point polylines, which m_fScale doesn't.
    float m_fCurX = 0;        ///< The pen, before the transform.
    float m_fCurY = 0;

    int m_nRectSide[4] = {1, 1, 1, 1};  ///< Whether rectangles have their bottom, right, top and left side.
    int m_nCutSymEnd[2] = {1, 1};       ///< Whether the lower and upper piece of a cut rectangle get a break line.
    wchar_t m_strGJColor[100] = L"1";   ///< The colour of reinforcement (GangJin).
    wchar_t m_strDimColor[100] = L"4";  ///< The colour of dimensions and labels.

    int m_nDimTextOut = 0;      ///< Where a text goes that is wider than its dimension; 0 keeps it in the middle.
    float m_fDimOffset = 0;     ///< From the measured points to the dimension line, which lies to their right.
    float m_fDimExtLen1 = 200;  ///< Of the first extension line, from the dimension line.
    float m_fDimExtLen2 = 200;
    float m_fDimTickLen = 100;
    float m_fDimTickWidth = 30;
    float m_fDimTextHeight = 150;  ///< Of labels too.
    float m_fDimExtOver = 0;       ///< How far extension lines pass the dimension line.
    float m_fDimTextGap = 20;
    int m_nDimDecimals = 0;

    float m_fCutSymExt = 0;  ///< How far a break line passes its end points.
    float m_fCutSymHeight = 0;
    float m_fCutSymWidth = 0;
    float m_fPouXianLen = 0;  ///< Of each stroke of a section mark (PouXian).
    float m_fPouXianWidth = 0;
    float m_fPouXianTextHeight = 0;
    float m_fGangJinDotSize = 0;  ///< The diameter of a bar in section.
    float m_fGangJinWidth = 0;
    float m_fTuMingTextHeight = 0;  ///< Of a drawing's title (TuMing).
    float m_fTuMingLineWidth = 0;
    float m_fPraLineX[2] = {};  ///< The band that the "Out_2PraLine" calls leave out: two points of its centre line.
    float m_fPraLineY[2] = {};
    float m_fPraLineWidth = 0;
    float m_fArrowLen = 0;
    float m_fArrowHalfWidth = 0;
};

}  // namespace Corvane
