// Rich text cut into pages. Not for hosts: nothing here is exported.
#pragma once

#include <corvane/framework/core/rect.h>
#include <corvane/framework/core/win32.h>

#include <richedit.h>

#include <memory>
#include <string>
#include <string_view>

namespace Corvane {

/// A text that has been laid out for one printer and one size of page.
class RichTextPages {
public:
    virtual ~RichTextPages() = default;

    /// At least 1.
    virtual int Count() const = 0;
    /// Draws a page, counted from 0, on the printer or on a recording for it.
    virtual void Draw(HDC dc, int page) = 0;
};

/// Lays out what a rich-edit control holds, which is `source`, for an area in the printer's pixels. The control and
/// the printer must outlive the result. Null on failure.
std::unique_ptr<RichTextPages> Paginate(HWND control, std::string_view source, HDC printer, const CRect& area);

/// The same without the control's help: the text is laid out as one long column, which is then cut between lines.
std::unique_ptr<RichTextPages> PaginateColumn(std::string_view source, HDC printer, const CRect& area);

/// Reads RTF, or else plain text, from memory for EM_STREAMIN.
class RichTextSource {
public:
    /// The reader has room for no deeper groups.
    static constexpr int DeepestGroup = 32;

    /// `pageBreak` is the RTF to read in place of each page break.
    explicit RichTextSource(std::string_view bytes, std::string_view pageBreak = "\\page");
    RichTextSource(const RichTextSource&) = delete;
    RichTextSource& operator=(const RichTextSource&) = delete;

    /// False for RTF that the reader would fail on, which gives nothing.
    bool Readable() const { return m_readable; }
    WPARAM Format() const { return m_format; }
    LPARAM Stream() { return reinterpret_cast<LPARAM>(&m_stream); }

private:
    static DWORD CALLBACK Read(DWORD_PTR cookie, BYTE* buffer, LONG wanted, LONG* given);

    WPARAM m_format;
    std::string m_text;
    std::string_view m_rest;
    bool m_readable;
    EDITSTREAM m_stream{reinterpret_cast<DWORD_PTR>(this), 0, Read};
};

}  // namespace Corvane
