// Ready-made pieces of a book.
#include <corvane/calculation/book/head.h>
#include <corvane/calculation/book/output.h>
#include <corvane/calculation/book/phrases.h>

using namespace Corvane::Book;

// Writes short pieces through `InsertText`, each under a `ScopedEnvironment` that confines its
// change of colour or weight, and maps colour indexes to COLORREFs.
int ColorText(CRTF* book, const wchar_t* text, int isSatisfied) {
    if (!book) return 0;
    const ScopedEnvironment restore(*book);
    book->SetCurColor(isSatisfied ? Blue : Red);
    // The text is an argument, not the format, so a percent sign in it is not read as a
    // conversion.
    return book->InsertText(L"%s", CString(text));
}

int QvJGFunEx::Rtf_WriteItem(CRTF* book, const wchar_t* title, int count, const int* numbers, int bold) {
    if (!book) return 0;
    const ScopedEnvironment restore(*book);
    if (bold) book->SetCurBold(1);
    int written = 1;
    // Numbers 2, 1, 3 give "2.1.3 "; null `numbers` skips the loop.
    for (int level = 0; numbers && level < count; ++level) {
        written &= book->InsertText(L"%d", numbers[level]);
        written &= book->InsertText(level == count - 1 ? L" " : L".");
    }
    if (title) written &= book->InsertText(L"%s\n", title);
    return written;
}

COLORREF QvJGFunEx::Rtf_GetRtfColorRef(int index) {
    return index >= 1 && index <= std::ssize(Colours) ? Colours[index - 1] : CLR_INVALID;
}
