// What every book begins with.
#include <corvane/calculation/book/head.h>
#include <corvane/calculation/book/output.h>

namespace Corvane::Book {
namespace {

// Builds the opening of an RTF book: information group, font table, colour table and page setup,
// in that order. Head joins them once and returns the same string from then on.
constexpr char Author[] = "Corvane";
constexpr char Company[] = "Corvane";
constexpr char Title[] = "Veltrane";

// The numbers \f0 to \f4 are what the text refers to, so SongFont (0) and TimesFont (3) must keep
// matching them.
constexpr wchar_t FontTable[] =
    LR"({\fonttbl)"
    LR"({\f0\fnil\fcharset134\fprq2 \'cb\'ce\'cc\'e5;})"
    LR"({\f1\fnil\fcharset134\fprq2{\*\panose 02010600030101010101}\'ba\'da\'cc\'e5;})"
    LR"({\f2\fmodern\fcharset134\fprq1{\*\panose 02010609030101010101}\'bf\'ac\'cc\'e5_GB2312;})"
    LR"({\f3\froman\fcharset0\fprq3 Times New Roman;})"
    LR"({\f4\fswiss\fcharset0\fprq2 Brisant_Steel_Times;}})";

/// A4, in twips.
constexpr wchar_t PageSetup[] =
    L"\\paperw11906\\paperh16838\\margl1800\\margr1440\\margt1440\\margb1440\\gutter0 \n"
    L"\\viewkind1\\viewscale100 \n"
    L"\\psz9\\linex0\\headery851\\footery992\\colsx425\\endnhere\\sectlinegrid312\\sectspecifyl \n";

// Each byte becomes a hexadecimal escape, so that C (0x43) is written as \'43.
CString Escaped(std::string_view bytes) {
    CString rtf;
    for (const char byte : bytes) AppendEscaped(rtf, byte);
    return rtf;
}

CString InformationGroup() {
    return Format(LR"({\info{\author %s }{\company %s }{\title %s}})", Escaped(Author), Escaped(Company),
                  Escaped(Title));
}

CString ColourTable() {
    // The lone semicolon is entry 0, the reader's default colour. The array therefore counts from
    // 1: its second element, RGB(0, 0, 255), is number 2, as in Blue.
    CString table = LR"({\colortbl;)";
    for (const COLORREF colour : Colours)
        table.AppendFormat(LR"(\red%d\green%d\blue%d;)", GetRValue(colour), GetGValue(colour), GetBValue(colour));
    return table + L'}';
}

}  // namespace

const CString& Head() {
    // The outer brace stays open here, so whoever writes the book has to close it after the last
    // text.
    static const CString head =
        Format(L"{\\rtf\n%s\n%s\n%s\n%s\n", InformationGroup(), FontTable, ColourTable(), PageSetup);
    return head;
}

}  // namespace Corvane::Book
