// Raster pictures under or over a drawing.
#include <corvane/drawing/document/pictures/picture.h>
#include <corvane/foundation/files/replacing_file.h>
#include <corvane/foundation/files/whole_file.h>
#include <corvane/framework/core/ansi.h>
#include <corvane/framework/core/format.h>
#include <corvane/framework/core/numbers.h>
#include <corvane/framework/gdi/scoped.h>
#include <corvane/geometry/shapes/coor.h>

#include <objbase.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string_view>

using namespace Corvane;

namespace {

// A thread that the host has put into another apartment refuses this, and the component works there as well.
bool StartCom() {
    return SUCCEEDED(CoInitialize(nullptr));
}

IPictureComponent* CreateComponent() {
    void* component = nullptr;
    CoCreateInstance(PictureClass, nullptr, CLSCTX_INPROC_SERVER, PictureInterface, &component);
    return static_cast<IPictureComponent*>(component);
}

void RegisterComponent() {
    const HMODULE library = LoadLibraryW(PictureLibrary);
    if (!library) return;
    if (const FARPROC entry = GetProcAddress(library, "DllRegisterServer"))
        reinterpret_cast<HRESULT(STDAPICALLTYPE*)()>(reinterpret_cast<void*>(entry))();
    FreeLibrary(library);
}

std::string NarrowPath(const wchar_t* path) {
    return WideToAnsi(path ? path : L"");
}

/// A file for the component to write a picture of the format that the extension of `path` names, in a folder whose
/// path the ANSI code page holds; none where there is no such folder.
std::optional<CString> ScratchPicturePath(const wchar_t* path) {
    wchar_t folder[MAX_PATH + 1] = {};
    if (!GetTempPathW(MAX_PATH + 1, folder)) return std::nullopt;
    const std::wstring_view whole = path;
    const std::wstring_view name = whole.substr(std::min(whole.find_last_of(L"\\/") + 1, whole.size()));
    const std::size_t dot = name.rfind(L'.');
    const CString extension(dot == name.npos ? std::wstring_view() : name.substr(dot));
    const CString scratch = Format(L"%scorvane-picture-%X%s", folder, GetCurrentProcessId(), extension);
    if (AnsiToWide(NarrowPath(scratch)) != scratch.View()) return std::nullopt;
    return scratch;
}

}  // namespace

PictureComponentPtr::PictureComponentPtr() : m_bStartedCom(StartCom()), m_pComponent(CreateComponent()) {
    if (m_pComponent) return;
    RegisterComponent();
    m_pComponent = CreateComponent();
}

PictureComponentPtr::PictureComponentPtr(const PictureComponentPtr& other) : m_bStartedCom(StartCom()) {
    *this = other;
}

PictureComponentPtr& PictureComponentPtr::operator=(const PictureComponentPtr& other) {
    if (other.m_pComponent) other.m_pComponent->AddRef();
    if (IPictureComponent* previous = std::exchange(m_pComponent, other.m_pComponent)) previous->Release();
    return *this;
}

PictureComponentPtr::~PictureComponentPtr() {
    if (m_pComponent) m_pComponent->Release();
    if (m_bStartedCom) CoUninitialize();
}

CRoZiz::~CRoZiz() = default;

int CRoZiz::LoadPic(const wchar_t* path) {
    return m_pComponent && SUCCEEDED(m_pComponent->LoadPic(NarrowPath(path).c_str(), &m_nWidth, &m_nHeight));
}

int CRoZiz::LoadBlendPic(const wchar_t* path) {
    return m_pComponent &&
           SUCCEEDED(m_pComponent->LoadBlendPic(NarrowPath(path).c_str(), &m_nBlendWidth, &m_nBlendHeight));
}

int CRoZiz::Paste() {
    return m_pComponent && SUCCEEDED(m_pComponent->Paste(&m_nWidth, &m_nHeight));
}

int CRoZiz::UnLoadPic() {
    return m_pComponent && SUCCEEDED(m_pComponent->UnLoadPic());
}

int CRoZiz::UnLoadBlendPic() {
    return m_pComponent && SUCCEEDED(m_pComponent->UnLoadBlendPic());
}

int CRoZiz::ChangeBC(double brightness, double contrast) {
    return m_pComponent && SUCCEEDED(m_pComponent->ChangeBC(brightness, contrast));
}

int CRoZiz::ChangeHSL(double hue, double saturation, double lightness) {
    return m_pComponent && SUCCEEDED(m_pComponent->ChangeHSL(hue, saturation, lightness));
}

int CRoZiz::ChangeColor(COLORREF from, COLORREF to, RECT area) {
    return m_pComponent && SUCCEEDED(m_pComponent->ChangeColor(from, to, &area));
}

int CRoZiz::SavePic(const wchar_t* path, HDC hDC, RECT rc) {
    if (!path || !*path) return m_pComponent && SUCCEEDED(m_pComponent->SavePic("", hDC, rc));
    // The component takes a path of the ANSI code page, and picks the format by its extension: it writes a scratch
    // file of a plain name, whose bytes are then saved here as every file is.
    Corvane::ReplacingFile file(path, L"wb");
    if (!file || !m_pComponent) return file.Fail();
    const std::optional<CString> scratch = ScratchPicturePath(path);
    const HRESULT drawn = scratch ? m_pComponent->SavePic(NarrowPath(*scratch).c_str(), hDC, rc)
                                  : HRESULT_FROM_WIN32(ERROR_NO_UNICODE_TRANSLATION);
    const auto bytes = SUCCEEDED(drawn) ? ReadWholeFile(*scratch) : std::nullopt;
    if (scratch) DeleteFileW(*scratch);
    // The component gives the system's error where the file system failed it, as on a full disk; so does a scratch
    // folder whose path the ANSI code page lacks.
    if (HRESULT_FACILITY(drawn) == FACILITY_WIN32) return file.FailBySystem();
    if (!bytes || std::fwrite(bytes->data(), 1, bytes->size(), file.Stream()) != bytes->size()) return file.Fail();
    return file.Commit();
}

int CRoZiz::Copy(HDC hDC, RECT rc) {
    return SavePic(L"", hDC, rc);
}

int CRoZiz::Copy(int reserved) {
    return m_pComponent && SUCCEEDED(m_pComponent->Copy(reserved));
}

int CRoZiz::Draw(HDC hDC, int x, int y, int width, int height, double scale) {
    return m_pComponent && SUCCEEDED(m_pComponent->Draw(hDC, x, y, scale, width, height, 0));
}

int CRoZiz::DrawBlend(HDC hDC, BYTE alpha, int x, int y, double scale) {
    return m_pComponent && SUCCEEDED(m_pComponent->DrawBlend(hDC, alpha, x, y, scale));
}

int CRoZiz::Draw(CDC* pDC, CFCoor* pCoor) {
    if (!pDC || !pCoor) return 0;
    const float viewScale = pCoor->GetScale();
    const float worldHeight = m_bScaleWithView ? m_nHeight * m_fScale : m_nHeight * m_fScale / viewScale;
    const CPoint corner = pCoor->FP2toDP(CFPoint(m_fX, m_fY + worldHeight));
    const float scale = m_bScaleWithView ? viewScale * m_fScale : m_fScale;
    if (m_bBlend) return DrawBlend(*pDC, static_cast<BYTE>(m_nBlendAlpha), corner.x, corner.y, scale);

    const ScopedDCState state(*pDC);
    if (m_bScaleWithView) pDC->SetStretchBltMode(m_bHalftone ? HALFTONE : COLORONCOLOR);
    return Draw(*pDC, corner.x, corner.y, 0, 0, scale);
}

// The component stretches in both directions itself, which also works on a printer and at any zoom.
int CRoZiz::DrawXY(CDC* pDC, CFCoor* pCoor) {
    if (!m_pComponent || !pDC || !pCoor) return 0;
    const CPoint corner = pCoor->FPtoDP(CFPoint(m_fX, m_fY + m_nHeight * m_fScaleY));
    const int width = SaturatedInt(pCoor->FPtoDP(m_nWidth * m_fScaleX));
    const int height = SaturatedInt(pCoor->FPtoDP(m_nHeight * m_fScaleY));
    if (width == 0 || height == 0) return 1;

    const ScopedDCState state(*pDC);
    pDC->SetStretchBltMode(COLORONCOLOR);
    return Draw(*pDC, corner.x, corner.y, width, height, 1);
}
