// A cell-bound table for tests, and the user's actions on it.
#pragma once

#include <corvane/tables/tables.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <tests/support/host_window.h>
#include <tests/support/messages.h>

#include <cstring>
#include <functional>
#include <utility>
#include <vector>

namespace Corvane::Testing {

using Place = std::pair<int, int>;

/// Columns of 100 pixels under titles of 20, with no cells yet.
template <class Base>
class SampleOf : public Base {
public:
    SampleOf(int rows, int columns) {
        this->m_nTitleHeight = 20;
        LayOut(rows, columns);
    }

    void LayOut(int rows, int columns) {
        std::vector<int> boundaries;
        for (int i = 0; i <= columns; ++i) boundaries.push_back(100 * i);
        boundaries.push_back(-1);
        this->IniEasyTable(rows, 0, boundaries.data(), std::vector<CString>(columns, L"T").data());
    }
    /// Binds the values to a column, from row 1 down.
    void AddInts(int lie, std::vector<int>& values) {
        for (int hang = 1; int& value : values) this->AddInt(hang++, lie, &value);
    }
    void Show(CWnd& parent, int width = 500, int height = 200) {
        this->Create(CRect(0, 0, width, height), &parent, 1);
        this->ShowWindow(SW_SHOW);
        PumpMessages();
    }

    int ReSetCellData() override {
        if (rebuild) rebuild();
        return 1;
    }
    void AfterDataChange(int hang, int lie) override {
        changes.emplace_back(hang, lie);
        if (afterChange) afterChange();
    }

    std::vector<Place> changes;
    std::function<void()> rebuild;
    std::function<void()> afterChange;
};
using SampleTable = SampleOf<CEasyTableWnd>;

inline CRect RectOf(CTableWnd& table, int hang, int lie) {
    CRect rect;
    table.GetHangLieRect(hang, lie, rect);
    return rect;
}

inline void ClickCell(CTableWnd& table, int hang, int lie, WPARAM keys = 0) {
    Click(table, RectOf(table, hang, lie).CenterPoint(), keys);
}

/// Clicks a cell and types over its text, leaving the editor open.
inline void TypeInto(CTableWnd& table, int hang, int lie, std::wstring_view text) {
    ClickCell(table, hang, lie);
    TypeText(GetFocus(), text);
}

inline void Press(UINT key) {
    PressKey(GetFocus(), key);
}

inline Place EditorPlace(const CTableWnd& table) {
    return {table.m_nEditHang, table.m_nEditLie};
}

inline std::wstring Shown(CTableWnd& table, int hang, int lie) {
    return table.GetHangLieString(hang, lie).GetString();
}

/// An empty text empties the clipboard.
inline void CopyToClipboard(HWND owner, const std::wstring& text) {
    ASSERT_TRUE(PumpUntil([&] { return OpenClipboard(owner) != 0; }));
    EmptyClipboard();
    if (!text.empty()) {
        const size_t bytes = (text.size() + 1) * sizeof(wchar_t);
        const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes);
        std::memcpy(GlobalLock(block), text.c_str(), bytes);
        GlobalUnlock(block);
        SetClipboardData(CF_UNICODETEXT, block);
    }
    CloseClipboard();
}

}  // namespace Corvane::Testing
