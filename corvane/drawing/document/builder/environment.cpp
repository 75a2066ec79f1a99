// The environment of a construction drawing, and the template that a new one starts from.
#include <corvane/drawing/document/builder/shared_steps.h>
#include <corvane/drawing/document/builder/sheet_builder.h>
#include <corvane/framework/core/format.h>
#include <corvane/geometry/angles.h>
#include <corvane/geometry/plane/transforms.h>

#include <new>

using namespace Corvane;

// Keeps the settings that drawing calls read, such as sizes, current names, pen position and
// transform. They live in the SheetEnvironment part of the builder, so an environment is saved,
// restored or copied as one object, without the entities. SetBiLiChi turns the paper sizes of
// these tables into drawing sizes, and the constructor runs it once.
float CBase_SGT::m_fGF_BiKuan[6] = {0.35f, 0.5f, 0.7f, 1.0f, 1.4f, 2.0f};
float CBase_SGT::m_fGF_ZiGao[7] = {2.5f, 3.5f, 5, 7, 10, 14, 20};
// Paired by index with the heights above; from the second entry on, a width equals the next
// smaller height.
float CBase_SGT::m_fGF_ZiKuan[7] = {1.8f, 2.5f, 3.5f, 5, 7, 10, 14};

namespace {

template <class Real>
void Transform(const SheetEnvironment& environment, Real& x, Real& y) {
    // The turn comes first, so it is about the builder's own origin. Unrotated, with scale 2 and
    // origin (100, 50), the point (10, 20) lands on (120, 90).
    rotate_coordinate(static_cast<Real>(-Radians(environment.m_fRotate)), &x, &y);
    x = x * environment.m_fScale + environment.m_fOrgX;
    y = y * environment.m_fScale + environment.m_fOrgY;
}

}  // namespace

CBase_SGT* NewMemDxf(const CBase_SGT* pTemplate) {
    CBase_SGT* builder = new (std::nothrow) CBase_SGT;
    if (!builder) return nullptr;
    StartTemplate(*builder);
    // The block comes before the style that names it, and the template's environment last, so that
    // its transform does not distort the block.
    builder->Add_DimBlock(L"ARCHITECTURE", 0.5f, 2, 0, 0, 0, 0, L"0", L"BYLAYER", L"BYLAYER");
    builder->Add_DimStyle(L"QV", 0, 2, 0, 0.7, 1, 0, L"STANDARD", 3, L"ARCHITECTURE", 100, 1, 1, 7);
    builder->Set_ENV(pTemplate);
    return builder;
}

CBase_SGT::CBase_SGT() {
    SetBiLiChi(100);
}

CBase_SGT::~CBase_SGT() = default;

void CBase_SGT::SetBiLiChi(float scale) {
    m_fBiLiChi = scale;
    // The pens must be filled before m_fBiKuan[0] is used below. A base width set later takes
    // effect at the next call.
    for (int pen = 0; const float share : {1.0f, 0.5f, 0.35f}) m_fBiKuan[pen++] = m_fBaseBiKuan * share * scale;
    for (size_t size = 0; size < std::size(m_fZiGao); ++size) {
        m_fZiGao[size] = m_fGF_ZiGao[size] * scale;
        m_fZiKuan[size] = m_fGF_ZiKuan[size] * scale;
    }
    m_fDimTickWidth = m_fPouXianWidth = m_fTuMingLineWidth = m_fGangJinWidth = m_fBiKuan[0];
    m_fGangJinDotSize = 1.5f * m_fBiKuan[0];
    m_fDimTextHeight = m_fZiGao[0];
    m_fPouXianTextHeight = m_fZiGao[2];
    m_fTuMingTextHeight = m_fZiGao[3];

    // From here on settings return to fixed defaults, so a caller's own choices must be made after
    // setting the scale.
    m_nDimTextOut = m_nDimDecimals = 0;
    m_fDimOffset = 100;
    m_fDimExtLen1 = m_fDimExtLen2 = 20 * scale;
    m_fDimTickLen = 2 * scale;
    m_fDimExtOver = m_fCutSymExt = m_fArrowLen = 2.5f * scale;
    m_fDimTextGap = 0.5f * scale;
    m_fCutSymHeight = 4 * scale;
    m_fCutSymWidth = 0.75f * scale;
    m_fPouXianLen = 10 * scale;
    m_fArrowHalfWidth = 0.8f * scale;
    m_nAxisDecimalX = m_nAxisDecimalY = 2;
    MoveTo(0, 0);
}

void CBase_SGT::Set_Default_ENV() {
    using E = SheetEnvironment;
    SheetEnvironment fresh;
    // Members not listed here, or copied below, fall back to their defaults.
    for (float E::*kept :
         {&E::m_fCurX, &E::m_fCurY, &E::m_fCutSymExt, &E::m_fCutSymHeight, &E::m_fCutSymWidth, &E::m_fPouXianLen,
          &E::m_fPouXianWidth, &E::m_fPouXianTextHeight, &E::m_fGangJinDotSize, &E::m_fGangJinWidth,
          &E::m_fTuMingTextHeight, &E::m_fTuMingLineWidth, &E::m_fPraLineWidth, &E::m_fArrowLen, &E::m_fArrowHalfWidth})
        fresh.*kept = this->*kept;
    std::ranges::copy(m_fPraLineX, fresh.m_fPraLineX);
    std::ranges::copy(m_fPraLineY, fresh.m_fPraLineY);
    SheetEnvironment::operator=(fresh);
}

void CBase_SGT::SetBaseBiKuan(double width) {
    m_fBaseBiKuan = static_cast<float>(width);
}

void CBase_SGT::SetBaseBiKuan(int index) {
    // An int is an index and a double a width: 1 selects 0.5, while 1.0 sets 1.0. An index outside
    // the table changes nothing.
    if (index >= 0 && index < std::ssize(m_fGF_BiKuan)) m_fBaseBiKuan = m_fGF_BiKuan[index];
}

void CBase_SGT::SetCurColor(const wchar_t* colour) {
    SetName(m_strColor, colour);
}

void CBase_SGT::SetCurColor(int colour) {
    SetCurColor(Format(L"%d", colour));
}

void CBase_SGT::SetCurLayer(const wchar_t* layer) {
    SetName(m_strLayer, layer);
}

void CBase_SGT::SetCurStyle(const wchar_t* style) {
    SetName(m_strStyle, style);
}

void CBase_SGT::SetCurLType(const wchar_t* linetype) {
    SetName(m_strLType, linetype);
}

void CBase_SGT::Add_Default_LineType() {
    AddDefaultLinetypes(*this);
}

void CBase_SGT::Convert_XY(float& x, float& y) const {
    Transform(*this, x, y);
}

void CBase_SGT::Convert_XY(double& x, double& y) const {
    Transform(*this, x, y);
}

int CBase_SGT::Push_ENV() {
    try {
        m_lstENV.push_back(*this);
    } catch (const std::bad_alloc&) {
        return 0;  // The stack is as it was.
    }
    return 1;
}

int CBase_SGT::Pop_ENV() {
    return PopEnvironment<SheetEnvironment>(*this, m_lstENV);
}

int CBase_SGT::Set_ENV(const CBase_SGT* pOther) {
    // Null keeps the present environment, and the result is still 1.
    if (pOther) SheetEnvironment::operator=(*pOther);
    return 1;
}
