// CString: UTF-16 text.
#include <corvane/framework/core/ansi.h>
#include <corvane/framework/core/exception.h>
#include <corvane/framework/core/format.h>
#include <corvane/framework/core/string.h>

#include <algorithm>
#include <cwchar>
#include <cwctype>

namespace {

constexpr std::size_t NotFound = std::wstring::npos;

// Turns the standard library's "not found" value into the -1 that the searching members return.
int PositionOf(std::size_t found) {
    return found == NotFound ? -1 : static_cast<int>(found);
}

bool IsSpace(wchar_t character) {
    return std::iswspace(character) != 0;
}

}  // namespace

CString::CString(const wchar_t* text) : m_text(ViewOf(text)) {}

CString::CString(const wchar_t* text, int length) {
    // Copies exactly `length` characters without stopping at a terminator, so the caller must have
    // that many readable.
    if (text && length > 0) m_text.assign(text, length);
}

// A negative count is raised to 0 first, as it would otherwise convert to a huge unsigned length.
CString::CString(wchar_t character, int repeat) : m_text(std::max(repeat, 0), character) {}

CString::CString(const char* text) : m_text(Corvane::AnsiToWide(text ? text : "")) {}

std::size_t CString::Limited(int position) const {
    // In a text of 3 characters, -2 becomes 0 and 7 becomes 3. The result never exceeds the
    // length, so substr, insert and erase do not throw for their position.
    return std::clamp(position, 0, GetLength());
}

wchar_t CString::GetAt(int index) const {
    if (index < 0 || index > GetLength()) AfxThrowInvalidArgException();
    return m_text[index];
}

void CString::SetAt(int index, wchar_t character) {
    // Stricter than GetAt: the terminator may be read but not overwritten, because it belongs to
    // std::wstring.
    if (index < 0 || index >= GetLength()) AfxThrowInvalidArgException();
    m_text[index] = character;
}

wchar_t* CString::GetBuffer(int minLength) {
    // Only ever grows. The added characters are zeros and count towards the length until
    // ReleaseBuffer cuts them off.
    if (minLength > GetLength()) m_text.resize(minLength);
    return m_text.data();
}

void CString::ReleaseBuffer(int newLength) {
    if (newLength > GetLength()) AfxThrowInvalidArgException();
    // Without a terminator inside the text, find gives the largest size and the minimum keeps the
    // full length.
    m_text.resize(newLength < 0 ? std::min(m_text.find(L'\0'), m_text.size()) : newLength);
}

CString& CString::Append(std::wstring_view text) {
    m_text += text;
    return *this;
}

std::wstring CString::Formatted(const wchar_t* format, Corvane::FormatArguments arguments) {
    // Built apart from m_text, so arguments that borrow this string's characters stay valid until
    // the formatting is done.
    std::wstring text;
    Corvane::AppendFormatted(text, format, arguments);
    return text;
}

int CString::CompareNoCase(const wchar_t* other) const {
    return _wcsicmp(GetString(), other ? other : L"");
}

CString CString::Left(int count) const {
    return View().substr(0, Limited(count));
}
CString CString::Right(int count) const {
    // For "abcde" a count of 2 starts at 3 and gives "de"; a count of 9 is limited to 5 and gives
    // the whole text.
    return View().substr(m_text.size() - Limited(count));
}
CString CString::Mid(int first) const {
    return View().substr(Limited(first));
}
CString CString::Mid(int first, int count) const {
    // The two limits are independent, and substr then cuts the count to what is left: Mid(3, 10)
    // of "abcde" gives "de".
    return View().substr(Limited(first), Limited(count));
}

int CString::Find(wchar_t character, int start) const {
    // A negative start finds nothing rather than searching from 0, and a start past the end gives
    // -1 too.
    return start < 0 ? -1 : PositionOf(m_text.find(character, start));
}

int CString::Find(const wchar_t* text, int start) const {
    return start < 0 || !text ? -1 : PositionOf(m_text.find(text, start));
}

int CString::FindOneOf(const wchar_t* characters) const {
    return PositionOf(m_text.find_first_of(ViewOf(characters)));
}
int CString::ReverseFind(wchar_t character) const {
    return PositionOf(m_text.rfind(character));
}

int CString::Insert(int index, const wchar_t* text) {
    m_text.insert(Limited(index), ViewOf(text));
    return GetLength();
}

int CString::Insert(int index, wchar_t character) {
    m_text.insert(Limited(index), 1, character);
    return GetLength();
}

int CString::Delete(int index, int count) {
    m_text.erase(Limited(index), Limited(count));
    return GetLength();
}

int CString::Replace(const wchar_t* oldText, const wchar_t* newText) {
    const std::wstring_view from = ViewOf(oldText), to = ViewOf(newText);
    // An empty pattern would match at every step without moving `copied` on, and the loop would
    // never end.
    if (from.empty()) return 0;
    std::wstring result;
    std::size_t copied = 0;
    int count = 0;
    // Searches the unchanged original and resumes behind each match, so inserted text is never
    // searched again. Replacing "aa" with "b" in "aaa" gives "ba" and a count of 1.
    for (std::size_t found; (found = m_text.find(from, copied)) != NotFound; ++count) {
        result.append(m_text, copied, found - copied).append(to);
        copied = found + from.size();
    }
    // Adds the rest after the last match; with no match the text is not touched.
    if (count > 0) m_text = std::move(result.append(m_text, copied));
    return count;
}

int CString::Replace(wchar_t oldCharacter, wchar_t newCharacter) {
    if (oldCharacter == newCharacter) return 0;
    // Counted before replacing, since afterwards the old character is gone.
    const auto count = std::ranges::count(m_text, oldCharacter);
    std::ranges::replace(m_text, oldCharacter, newCharacter);
    return static_cast<int>(count);
}

int CString::Remove(wchar_t character) {
    return static_cast<int>(std::erase(m_text, character));
}

CString& CString::MakeUpper() {
    _wcsupr(m_text.data());
    return *this;
}

CString& CString::MakeLower() {
    _wcslwr(m_text.data());
    return *this;
}

CString& CString::TrimLeft() {
    // In a text of white space alone the search ends at the end, so everything is erased.
    m_text.erase(m_text.begin(), std::ranges::find_if_not(m_text, IsSpace));
    return *this;
}

CString& CString::TrimLeft(wchar_t character) {
    // If only `character` occurs, the search gives the largest size and erase empties the text.
    m_text.erase(0, m_text.find_first_not_of(character));
    return *this;
}

CString& CString::TrimLeft(const wchar_t* characters) {
    m_text.erase(0, m_text.find_first_not_of(ViewOf(characters)));
    return *this;
}

CString& CString::TrimRight() {
    while (!m_text.empty() && IsSpace(m_text.back())) m_text.pop_back();
    return *this;
}

CString& CString::TrimRight(wchar_t character) {
    // "abxx" trimmed of 'x' finds 1 and erases from 2. If nothing else remains, the "not found"
    // value plus one wraps to 0, which clears the whole text.
    m_text.erase(m_text.find_last_not_of(character) + 1);
    return *this;
}

CString& CString::TrimRight(const wchar_t* characters) {
    // An empty set matches no character, so the erase starts at the end and removes nothing.
    m_text.erase(m_text.find_last_not_of(ViewOf(characters)) + 1);
    return *this;
}
