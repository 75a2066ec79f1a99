// The support that the other tests trust.
#include <tests/support/files.h>
#include <tests/support/messages.h>
#include <tests/support/modal_driver.h>

using namespace Corvane::Testing;

TEST(Support, OutsideProgramReadsOurFileAndReportsItsStatus) {
    const WorkFolder folder;
    // The Chinese character, the space and the quote in the name put UnixPath, the script's
    // encoding and the quoting to the test together.
    const std::wstring path = folder.Write(L"桩 it's.txt", "pile");
    // The word after the -c script becomes $0.
    const Outcome outcome = RunOutside({"sh", "-c", "cat \"$0\"; exit 3", UnixPath(path)});
    EXPECT_EQ(outcome.status, 3);
    EXPECT_EQ(outcome.output, "pile");
}

TEST(Support, DriverAnswersBoxesAndFileDialogs) {
    // The answer is queued first because MessageBoxW does not return until the box is closed.
    Modals().AnswerBox(IDNO);
    EXPECT_EQ(MessageBoxW(nullptr, L"覆盖?", L"title", MB_YESNO | MB_ICONWARNING), IDNO);
    EXPECT_EQ(Modals().Last().text, L"覆盖?");
    EXPECT_EQ(Modals().Last().icon, UINT{MB_ICONWARNING});

    const WorkFolder folder;
    wchar_t path[MAX_PATH] = {};
    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.lpstrFile = path;
    dialog.nMaxFile = MAX_PATH;
    dialog.Flags = OFN_OVERWRITEPROMPT | OFN_NOCHANGEDIR;
    // Write has already created the file, so accepting its path raises the overwrite prompt, which
    // takes the second answer.
    Modals().AnswerFileDialog(folder.Write(L"plan.dxf", ""));
    Modals().AnswerBox(IDYES);
    EXPECT_TRUE(GetSaveFileNameW(&dialog));
    EXPECT_EQ(path, folder.Path(L"plan.dxf"));
}

TEST(Support, DriverChoosesFromMenus) {
    const HWND owner = CreateWindowW(L"Static", L"", WS_POPUP | WS_VISIBLE, 0, 0, 99, 99, 0, 0, 0, 0);
    const HMENU menu = CreatePopupMenu(), submenu = CreatePopupMenu();
    AppendMenuW(submenu, MF_STRING, 3, L"c");
    AppendMenuW(submenu, MF_STRING, 4, L"d");
    AppendMenuW(menu, MF_STRING, 1, L"a");
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(menu, MF_STRING, 2, L"b");
    AppendMenuW(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(submenu), L"more");
    // Covers an item after the separator, a dismissal, an item of the submenu and the first item.
    // TPM_RETURNCMD makes the call return the chosen command, or 0.
    for (const int command : {2, 0, 4, 1}) {
        Modals().AnswerMenu(command);
        EXPECT_EQ(TrackPopupMenu(menu, TPM_RETURNCMD, 200, 200, 0, owner, nullptr), command);
    }
    // This destroys the attached submenu too.
    DestroyMenu(menu);
    DestroyWindow(owner);
}

TEST(Support, GdiObjectsAreCounted) {
    // Only differences are checked, since the process may already hold other objects.
    const int before = CountGdiObjects();
    const HPEN pen = CreatePen(PS_SOLID, 1, 0);
    EXPECT_EQ(CountGdiObjects(), before + 1);
    DeleteObject(pen);
    EXPECT_EQ(CountGdiObjects(), before);
}
