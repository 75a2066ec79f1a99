// Loading a rich-text file with its embedded objects, and printing it.
#include <corvane/framework/printing/print_info.h>
#include <corvane/framework/printing/rich_edit_view.h>
#include <corvane/framework/printing/rich_text_pages.h>

#include <richole.h>

namespace {

constexpr int TwipsPerInch = 1440;

CRichEditView* RichViewOf(const CDocument& document) {
    return document.GetViews().empty() ? nullptr : dynamic_cast<CRichEditView*>(document.GetViews().front());
}

}  // namespace

IMPLEMENT_DYNAMIC(CRichEditCntrItem, CCmdTarget)

CRichEditCntrItem::CRichEditCntrItem() {
    ILockBytes* bytes = nullptr;
    if (FAILED(::CreateILockBytesOnHGlobal(nullptr, TRUE, &bytes))) return;
    ::StgCreateDocfileOnILockBytes(bytes, STGM_SHARE_EXCLUSIVE | STGM_CREATE | STGM_READWRITE, 0, &m_lpStorage);
    bytes->Release();
}

CRichEditCntrItem::~CRichEditCntrItem() {
    if (m_lpStorage) m_lpStorage->Release();
}

IMPLEMENT_DYNAMIC(CRichEditDoc, CDocument)

CRichEditCntrItem& CRichEditDoc::AddItem() {
    return *m_items.emplace_back(CreateClientItem());
}

void CRichEditDoc::Serialize(CArchive& ar) {
    if (CRichEditView* view = RichViewOf(*this)) view->Serialize(ar);
}

void CRichEditDoc::DeleteContents() {
    if (CRichEditView* view = RichViewOf(*this)) view->DeleteContents();
    m_items.clear();
}

// The control drops every picture for which nobody gives it a storage. This lives as long as the view.
class CRichEditView::ObjectKeeper final : public IRichEditOleCallback {
public:
    explicit ObjectKeeper(const CView& view) : m_view(view) {}

    STDMETHODIMP GetNewStorage(IStorage** storage) override {
        auto* document = dynamic_cast<CRichEditDoc*>(m_view.GetDocument());
        *storage = document ? document->AddItem().m_lpStorage : nullptr;
        if (!*storage) return E_OUTOFMEMORY;
        (*storage)->AddRef();
        return S_OK;
    }
    STDMETHODIMP QueryInterface(REFIID, void** object) override {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return 1; }
    STDMETHODIMP_(ULONG) Release() override { return 1; }
    STDMETHODIMP QueryInsertObject(CLSID*, IStorage*, LONG) override { return S_OK; }
    STDMETHODIMP DeleteObject(IOleObject*) override { return S_OK; }

    // Nothing is edited in place, pasted or dragged.
    STDMETHODIMP GetInPlaceContext(IOleInPlaceFrame**, IOleInPlaceUIWindow**, OLEINPLACEFRAMEINFO*) override {
        return E_NOTIMPL;
    }
    STDMETHODIMP ShowContainerUI(BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP QueryAcceptData(IDataObject*, CLIPFORMAT*, DWORD, BOOL, HGLOBAL) override { return E_NOTIMPL; }
    STDMETHODIMP ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP GetClipboardData(CHARRANGE*, DWORD, IDataObject**) override { return E_NOTIMPL; }
    STDMETHODIMP GetDragDropEffect(BOOL, DWORD, DWORD*) override { return E_NOTIMPL; }
    STDMETHODIMP GetContextMenu(WORD, IOleObject*, CHARRANGE*, HMENU*) override { return E_NOTIMPL; }

private:
    const CView& m_view;
};

IMPLEMENT_DYNCREATE(CRichEditView, CView)

BEGIN_MESSAGE_MAP(CRichEditView, CView)
    ON_WM_CREATE()
    ON_WM_PAINT()
END_MESSAGE_MAP()

CRichEditView::CRichEditView() : m_pObjectKeeper(std::make_unique<ObjectKeeper>(*this)) {}

CRichEditView::~CRichEditView() = default;

BOOL CRichEditView::PreCreateWindow(CREATESTRUCT& cs) {
    cs.lpszClass = RICHEDIT_CLASS;
    cs.style |= WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL;
    return AfxInitRichEdit2();
}

int CRichEditView::OnCreate(CREATESTRUCT* lpcs) {
    if (CView::OnCreate(lpcs) == -1) return -1;
    SendMessage(EM_EXLIMITTEXT, 0, MAXLONG);
    SendMessage(EM_SETOLECALLBACK, 0, reinterpret_cast<LPARAM>(m_pObjectKeeper.get()));
    return 0;
}

bool CRichEditView::SetContents(std::string source) {
    m_source = std::move(source);
    auto stream = std::make_unique<Corvane::RichTextSource>(m_source);
    const bool readable = stream->Readable();
    if (!readable) {
        m_source.clear();
        stream = std::make_unique<Corvane::RichTextSource>(m_source);
    }
    SendMessage(EM_SETREADONLY, FALSE);  // a read-only control takes no objects
    SendMessage(EM_STREAMIN, stream->Format(), stream->Stream());
    SendMessage(EM_SETREADONLY, TRUE);
    return readable;
}

void CRichEditView::Serialize(CArchive& ar) {
    if (ar.IsStoring()) return ar.Write(m_source.data(), static_cast<UINT>(m_source.size()));
    if (ar.GetRemaining() > MAXLONG) AfxThrowArchiveException(CArchiveException::endOfFile);
    std::string source(static_cast<size_t>(ar.GetRemaining()), '\0');
    source.resize(ar.Read(source.data(), static_cast<UINT>(source.size())));
    if (!SetContents(std::move(source))) AfxThrowArchiveException(CArchiveException::genericException);
}

void CRichEditView::OnPrinterChanged(const CDC& dcPrinter) {
    const CSize paper(
        ::MulDiv(dcPrinter.GetDeviceCaps(PHYSICALWIDTH), TwipsPerInch, dcPrinter.GetDeviceCaps(LOGPIXELSX)),
        ::MulDiv(dcPrinter.GetDeviceCaps(PHYSICALHEIGHT), TwipsPerInch, dcPrinter.GetDeviceCaps(LOGPIXELSY)));
    if (paper.cx > 0 && paper.cy > 0) m_sizePaper = paper;
}

CRect CRichEditView::AreaInsideMargins(const CDC& dc, const CRect& margins, CSize paper) {
    const auto pixels = [&](long long twips, int axis) {
        return static_cast<int>(twips * dc.GetDeviceCaps(axis) / TwipsPerInch);
    };
    return {pixels(margins.left, LOGPIXELSX), pixels(margins.top, LOGPIXELSY),
            pixels(0LL + paper.cx - margins.right, LOGPIXELSX), pixels(0LL + paper.cy - margins.bottom, LOGPIXELSY)};
}

void CRichEditView::OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) {
    // Text is kept within what the printer can reach, or narrow margins would lose some of it.
    const CRect reach(0, 0, pDC->GetDeviceCaps(HORZRES), pDC->GetDeviceCaps(VERTRES));
    CRect area = AreaInsideMargins(*pDC, m_rectMargin, m_sizePaper);
    area.OffsetRect(-pDC->GetDeviceCaps(PHYSICALOFFSETX), -pDC->GetDeviceCaps(PHYSICALOFFSETY));
    if (!area.IntersectRect(&area, &reach)) area = reach;
    m_pPages = Corvane::Paginate(m_hWnd, m_source, *pDC, area);
    pInfo->SetMaxPage(m_pPages ? static_cast<UINT>(m_pPages->Count()) : 1);
}

void CRichEditView::OnPrint(CDC* pDC, CPrintInfo* pInfo) {
    if (m_pPages) m_pPages->Draw(*pDC, static_cast<int>(pInfo->m_nCurPage) - 1);
}

void CRichEditView::OnEndPrinting(CDC*, CPrintInfo*) {
    m_pPages.reset();
}
