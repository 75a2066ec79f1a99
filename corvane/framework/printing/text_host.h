// The surroundings of a rich-text engine that has a printer in place of a window. Not for hosts.
#pragma once

#include <corvane/framework/core/win32.h>

#include <imm.h>
#include <ole2.h>
#include <richedit.h>

// The header below needs those above.
#include <textserv.h>

namespace Corvane {

/// It must outlive the engine, and is not reference-counted. There is no caret, pointer or scrolling to serve.
class PrinterTextHost final : public ITextHost {
public:
    PrinterTextHost(HDC printer, const RECT& column) : m_printer(printer), m_column(column) {}

    // Each interface is refused, and the pointer is nulled as COM asks of a failed query.
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void** object) override {
        return Give<void*>(object, nullptr, E_NOINTERFACE);
    }
    // The counts are constant, so a Release by the engine deletes nothing.
    ULONG STDMETHODCALLTYPE AddRef() override { return 1; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }

    // Text is measured with the printer's own metrics. The context is only lent, so there is
    // nothing to release after it.
    HDC TxGetDC() override { return m_printer; }
    INT TxReleaseDC(HDC) override { return 1; }
    HRESULT TxGetClientRect(RECT* client) override { return Give(client, m_column); }
    HRESULT TxGetViewInset(RECT* inset) override { return Give(inset, RECT{}); }
    HRESULT TxGetPropertyBits(DWORD mask, DWORD* bits) override {
        // Answers just the bits asked about: a mask of TXTBIT_WORDWRAP and TXTBIT_READONLY gives
        // TXTBIT_WORDWRAP alone.
        return Give<DWORD>(bits, mask & (TXTBIT_RICHTEXT | TXTBIT_MULTILINE | TXTBIT_WORDWRAP | TXTBIT_HIDESELECTION));
    }
    // Fixed colours keep the desktop's theme off the paper: white for the window, black for any
    // other index.
    COLORREF TxGetSysColor(int index) override { return index == COLOR_WINDOW ? RGB(255, 255, 255) : RGB(0, 0, 0); }
    HRESULT TxGetBackStyle(TXTBACKSTYLE* style) override { return Give(style, TXTBACK_TRANSPARENT); }
    HRESULT TxGetMaxLength(DWORD* length) override { return Give<DWORD>(length, MAXLONG); }
    HRESULT TxGetScrollBars(DWORD* bars) override { return Give<DWORD>(bars, 0); }
    HRESULT TxGetSelectionBarWidth(LONG* width) override { return Give<LONG>(width, 0); }
    // S_FALSE says that there is no password character; with S_OK the engine would show the
    // character in place of the text.
    HRESULT TxGetPasswordChar(wchar_t* character) override { return Give(character, L'\0', S_FALSE); }
    // -1 stands for no accelerator.
    HRESULT TxGetAcceleratorPos(LONG* position) override { return Give<LONG>(position, -1); }

    // This and the two below fail without writing to their pointers, so nothing may be read from
    // those afterwards.
    HRESULT TxGetCharFormat(const CHARFORMATW**) override { return E_FAIL; }
    HRESULT TxGetParaFormat(const PARAFORMAT**) override { return E_FAIL; }
    HRESULT TxGetExtent(SIZEL*) override { return E_FAIL; }
    HRESULT OnTxCharFormatChange(const CHARFORMATW*) override { return S_OK; }
    HRESULT OnTxParaFormatChange(const PARAFORMAT*) override { return S_OK; }
    HRESULT TxNotify(DWORD, void*) override { return S_OK; }
    HRESULT TxActivate(LONG*) override { return S_OK; }
    HRESULT TxDeactivate(LONG) override { return S_OK; }
    BOOL TxShowScrollBar(INT, BOOL) override { return FALSE; }
    BOOL TxEnableScrollBar(INT, INT) override { return FALSE; }
    BOOL TxSetScrollRange(INT, LONG, INT, BOOL) override { return FALSE; }
    BOOL TxSetScrollPos(INT, INT, BOOL) override { return FALSE; }
    BOOL TxCreateCaret(HBITMAP, INT, INT) override { return FALSE; }
    BOOL TxShowCaret(BOOL) override { return FALSE; }
    BOOL TxSetCaretPos(INT, INT) override { return FALSE; }
    // No timer ever starts, which is why TxKillTimer has nothing to stop.
    BOOL TxSetTimer(UINT, UINT) override { return FALSE; }
    BOOL TxScreenToClient(POINT*) override { return FALSE; }
    BOOL TxClientToScreen(POINT*) override { return FALSE; }
    // There is no input context, so releasing one does nothing either.
    HIMC TxImmGetContext() override { return nullptr; }
    void TxImmReleaseContext(HIMC) override {}
    void TxInvalidateRect(const RECT*, BOOL) override {}
    void TxViewChange(BOOL) override {}
    void TxKillTimer(UINT) override {}
    void TxScrollWindowEx(INT, INT, const RECT*, const RECT*, HRGN, RECT*, UINT) override {}
    void TxSetCapture(BOOL) override {}
    void TxSetFocus() override {}
    void TxSetCursor(HCURSOR, BOOL) override {}

private:
    // Value is deduced from both arguments and they must agree: a DWORD pointer with a plain 0
    // would not compile, hence the calls that name the type. The place is written unchecked and
    // must not be null.
    template <class Value>
    static HRESULT Give(Value* place, Value value, HRESULT result = S_OK) {
        *place = value;
        return result;
    }

    // Borrowed: nothing here deletes it, and it must stay valid as long as the engine may ask for
    // it.
    HDC m_printer;
    // A copy, so the caller's rectangle may go or change after construction.
    RECT m_column;
};

}  // namespace Corvane
