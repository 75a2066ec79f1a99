// Answers and records the message boxes, modal dialogs and pop-up menus that a test provokes.
//
//     Modals().AnswerBox(IDNO);
//     EXPECT_EQ(data.WriteToFile(), 0);
//     EXPECT_THAT(Modals().Last().text, HasSubstr(L"覆盖"));
//
// Answers are used in the order given. A modal window without an answer is cancelled and fails the test, and so does
// an answer that is left over.
#pragma once

#include <corvane/framework/core/win32.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace Corvane::Testing {

enum class ModalKind { Box, Dialog, Menu };

struct MenuEntry {
    UINT id = 0;        ///< 0 for a separator.
    UINT state = 0;     ///< MFS_CHECKED, MFS_DISABLED.
    std::wstring text;  ///< May be empty for an owner-drawn item.
};

struct ModalRecord {
    ModalKind kind = ModalKind::Box;
    std::wstring title;
    std::wstring text;               ///< A box's message.
    UINT icon = 0;                   ///< A box's MB_ICONINFORMATION, MB_ICONWARNING, MB_ICONERROR or MB_ICONQUESTION.
    std::vector<MenuEntry> entries;  ///< A menu's items.
};

class ModalDriver {
public:
    /// Presses a button of the next message box.
    void AnswerBox(int button = IDOK);
    /// Presses a button of the next dialog.
    void AnswerDialog(int button);
    /// Hands the next dialog to a function, which must see that it closes (see PressButton).
    void AnswerDialog(std::function<void(HWND)> use);
    /// Types a path into the next file dialog and accepts it.
    void AnswerFileDialog(const std::wstring& path);
    /// Chooses a command from the next pop-up menu or its submenus; 0 dismisses the menu.
    void AnswerMenu(UINT command);
    /// For the rest of the test, closes and records any message box that has no answer.
    void AllowBoxes() { m_boxesAllowed = true; }

    /// What this test has shown so far.
    const std::vector<ModalRecord>& Seen() const { return m_seen; }
    /// The latest of them; an empty record when there is none.
    ModalRecord Last() const { return m_seen.empty() ? ModalRecord() : m_seen.back(); }

    /// Called by the test program around each test.
    void BeginTest();
    void EndTest();

private:
    struct Answer {
        ModalKind kind;
        std::function<void(HWND)> give;
    };

    static void CALLBACK OnTimer(HWND, UINT, UINT_PTR, DWORD);
    void Handle(HWND window, ModalKind kind);

    std::deque<Answer> m_answers;
    std::vector<ModalRecord> m_seen;
    bool m_boxesAllowed = false;
    UINT_PTR m_timer = 0;
};

ModalDriver& Modals();

/// Posts a click on a dialog's button.
void PressButton(HWND dialog, int button);

}  // namespace Corvane::Testing
