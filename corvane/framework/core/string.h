// CString: UTF-16 text.
#pragma once

#include <corvane/framework/core/format_argument.h>
#include <corvane/framework/core/win32.h>
#include <corvane/framework/export.h>

#include <compare>
#include <initializer_list>
#include <string>
#include <string_view>

/// UTF-16 text. A null pointer counts as the empty text everywhere. Positions and counts of the cutting and searching
/// members are limited to the text; single characters are checked, and a bad index throws CInvalidArgException.
class CORVANE_FRAMEWORK_API CString {
public:
    CString() = default;
    CString(const wchar_t* text);
    CString(const wchar_t* text, int length);
    CString(std::wstring text) : m_text(std::move(text)) {}
    CString(std::wstring_view text) : m_text(text) {}
    explicit CString(wchar_t character, int repeat = 1);
    /// From text in the ANSI code page.
    explicit CString(const char* text);

    int GetLength() const { return static_cast<int>(m_text.size()); }
    bool IsEmpty() const { return m_text.empty(); }
    void Empty() { m_text.clear(); }

    const wchar_t* GetString() const { return m_text.c_str(); }
    operator const wchar_t*() const { return m_text.c_str(); }
    std::wstring_view View() const { return m_text; }
    const wchar_t* begin() const { return m_text.data(); }
    const wchar_t* end() const { return m_text.data() + m_text.size(); }

    /// The character at `index`; the terminator at the text's length can be read too.
    wchar_t GetAt(int index) const;
    wchar_t operator[](std::integral auto index) const { return GetAt(static_cast<int>(index)); }
    void SetAt(int index, wchar_t character);

    /// Writable room for at least `minLength` characters and a terminator, until ReleaseBuffer.
    wchar_t* GetBuffer(int minLength = 0);
    /// Ends GetBuffer; -1 takes the text up to its first terminator.
    void ReleaseBuffer(int newLength = -1);

    CString& operator+=(const CString& text) { return Append(text.View()); }
    CString& operator+=(const wchar_t* text) { return Append(ViewOf(text)); }
    CString& operator+=(wchar_t character) { return Append({&character, 1}); }
    CString& Append(std::wstring_view text);

    /// Replaces the text with a formatted one (see format.h). The string itself may be an argument.
    template <class... Args>
    void Format(const wchar_t* format, const Args&... args) {
        m_text = Formatted(format, {Corvane::FormatArgument(args)...});
    }
    template <class... Args>
    void AppendFormat(const wchar_t* format, const Args&... args) {
        m_text += Formatted(format, {Corvane::FormatArgument(args)...});
    }

    /// Negative, zero or positive, by UTF-16 code units.
    int Compare(const wchar_t* other) const { return View().compare(ViewOf(other)); }
    int CompareNoCase(const wchar_t* other) const;

    CString Left(int count) const;
    CString Right(int count) const;
    CString Mid(int first) const;
    CString Mid(int first, int count) const;

    /// The position found, or -1.
    int Find(wchar_t character, int start = 0) const;
    int Find(const wchar_t* text, int start = 0) const;
    int FindOneOf(const wchar_t* characters) const;
    int ReverseFind(wchar_t character) const;

    /// Both return the new length.
    int Insert(int index, const wchar_t* text);
    int Insert(int index, wchar_t character);
    int Delete(int index, int count = 1);
    /// All three return the number of occurrences.
    int Replace(const wchar_t* oldText, const wchar_t* newText);
    int Replace(wchar_t oldCharacter, wchar_t newCharacter);
    int Remove(wchar_t character);

    CString& MakeUpper();
    CString& MakeLower();

    /// Without an argument these take off white space.
    CString& TrimLeft();
    CString& TrimLeft(wchar_t character);
    CString& TrimLeft(const wchar_t* characters);
    CString& TrimRight();
    CString& TrimRight(wchar_t character);
    CString& TrimRight(const wchar_t* characters);
    CString& Trim() { return TrimRight().TrimLeft(); }
    CString& Trim(wchar_t character) { return TrimRight(character).TrimLeft(character); }
    CString& Trim(const wchar_t* characters) { return TrimRight(characters).TrimLeft(characters); }

    friend bool operator==(const CString& a, const CString& b) { return a.View() == b.View(); }
    friend bool operator==(const CString& a, const wchar_t* b) { return a.View() == ViewOf(b); }
    friend std::strong_ordering operator<=>(const CString& a, const CString& b) { return a.View() <=> b.View(); }
    friend std::strong_ordering operator<=>(const CString& a, const wchar_t* b) { return a.View() <=> ViewOf(b); }
    // Declared by name: without them std::ranges::sort and std::less<> would compare the texts' addresses.
    friend bool operator<(const CString&, const CString&) = default;
    friend bool operator>(const CString&, const CString&) = default;
    friend bool operator<=(const CString&, const CString&) = default;
    friend bool operator>=(const CString&, const CString&) = default;

    friend CString operator+(CString a, const CString& b) { return std::move(a += b); }
    friend CString operator+(CString a, const wchar_t* b) { return std::move(a += b); }
    friend CString operator+(CString a, wchar_t b) { return std::move(a += b); }
    friend CString operator+(const wchar_t* a, const CString& b) { return CString(a) + b; }
    friend CString operator+(wchar_t a, const CString& b) { return CString(a) + b; }

private:
    static std::wstring_view ViewOf(const wchar_t* text) { return text ? text : L""; }
    static std::wstring Formatted(const wchar_t* format, std::initializer_list<Corvane::FormatArgument> arguments);
    std::size_t Limited(int position) const;

    std::wstring m_text;
};

template <>
struct std::hash<CString> {
    std::size_t operator()(const CString& text) const { return std::hash<std::wstring_view>()(text.View()); }
};
