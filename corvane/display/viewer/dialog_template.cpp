// Dialog templates made in memory.
#include <corvane/display/viewer/dialog_template.h>

#include <algorithm>
#include <vector>

namespace Corvane::Display {
namespace {

// Gathers a dialog template as a run of 16-bit words, in the order in which Windows reads them,
// and copies the result into one block at the end. The vector may move while it grows, so no
// address into it is kept.
class TemplateWords {
public:
    void Add(std::initializer_list<int> values) {
        // Only the low 16 bits are kept, so a 32-bit style has to be added as two words, the low
        // one first.
        for (const int value : values) m_words.push_back(static_cast<WORD>(value));
    }
    /// The style and an empty extended style, on a 4-byte boundary.
    void Start(const TemplatePart& part) {
        // An odd number of words ends between two 4-byte boundaries, and Windows expects each item
        // on such a boundary. In the colour dialog the header takes 11 words and the title 5, the
        // first button 15. That makes 31, so one zero word precedes the second button.
        if (m_words.size() % 2) Add({0});
        Add({LOWORD(part.style), HIWORD(part.style), 0, 0});
    }
    void AddPlace(const TemplatePart& part) { Add({part.x, part.y, part.width, part.height}); }
    void AddText(const TemplatePart& part) {
        for (const wchar_t* next = part.text; *next; ++next) Add({*next});
        Add({0});
    }

    WORD* NewLocalCopy() const {
        // Null is passed on to the caller when the allocation fails.
        auto* const block = static_cast<WORD*>(::LocalAlloc(LPTR, m_words.size() * sizeof(WORD)));
        if (block) std::ranges::copy(m_words, block);
        return block;
    }

private:
    std::vector<WORD> m_words;
};

}  // namespace

WORD* NewDialogTemplate(const TemplatePart& dialog, std::initializer_list<TemplatePart> buttons) {
    constexpr int NoMenu = 0, DialogClass = 0, ClassByNumber = 0xFFFF, ButtonClass = 0x80, NoCreationData = 0;
    TemplateWords words;
    words.Start(dialog);
    // This count must match the items that follow, because Windows reads exactly that many.
    words.Add({static_cast<int>(buttons.size())});
    words.AddPlace(dialog);
    words.Add({NoMenu, DialogClass});
    words.AddText(dialog);
    for (const TemplatePart& button : buttons) {
        words.Start(button);
        words.AddPlace(button);
        // The word 0xFFFF announces that the window class follows as a number and not as text.
        words.Add({button.id, ClassByNumber, ButtonClass});
        words.AddText(button);
        words.Add({NoCreationData});
    }
    return words.NewLocalCopy();
}

}  // namespace Corvane::Display
