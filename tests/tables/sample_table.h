// A cell-bound table for tests, and the user's actions on it.
#pragma once

#include <corvane/tables/tables.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <tests/support/host_window.h>
#include <tests/support/messages.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <random>
#include <string>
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

/// A table of random shape whose cells, from column 2 on, are bound to variables of a random kind for each column.
class MixedTable : public CEasyTableWnd {
public:
    enum class Kind { Text, Int, Short, Float, Double, List };
    /// The choices of a list cell, which holds one of them.
    static constexpr const wchar_t* Choices[] = {L"a", L"b", L"c"};

    MixedTable(std::mt19937& random, int rows, int columns) : m_variables(rows) {
        const auto any = [&](int least, int most) { return std::uniform_int_distribution(least, most)(random); };
        m_nTitleHeight = any(18, 34);
        m_nHangHeight = any(17, 30);
        std::vector<int> boundaries = {0};
        for (int i = 0; i < columns; ++i) boundaries.push_back(boundaries.back() + any(45, 110));
        boundaries.push_back(-1);
        IniEasyTable(rows, 0, boundaries.data(), std::vector<CString>(columns, L"T").data());
        for (int lie = 2; lie <= columns; ++lie) {
            m_kinds.push_back(static_cast<Kind>(any(0, 5)));
            for (int hang = 1; hang <= rows; ++hang) Bind(hang, lie);
        }
    }

    Kind KindOf(int lie) const { return m_kinds[lie - 2]; }
    /// What the variable of a cell holds, as the user would type it; numbers are whole.
    std::wstring Value(int hang, int lie) const {
        const Row& row = m_variables[hang - 1];
        switch (KindOf(lie)) {
            case Kind::Text:
            case Kind::List: return row.texts[lie].GetString();
            case Kind::Int: return std::to_wstring(row.ints[lie]);
            case Kind::Short: return std::to_wstring(row.shorts[lie]);
            case Kind::Float: return std::to_wstring(static_cast<long long>(row.floats[lie]));
            case Kind::Double: return std::to_wstring(static_cast<long long>(row.doubles[lie]));
        }
        return {};
    }
    /// Those of all cells, row by row.
    std::vector<std::wstring> Values() const {
        std::vector<std::wstring> values;
        for (int hang = 1; hang <= m_nHangNum; ++hang) {
            for (int lie = 2; lie <= ColumnCount(); ++lie) values.push_back(Value(hang, lie));
        }
        return values;
    }
    /// Where a cell's value is in `Values`.
    size_t IndexOf(int hang, int lie) const { return (hang - 1) * (ColumnCount() - 1) + lie - 2; }
    /// A text that a cell of the column stores as it stands; for a list, one of its choices.
    std::wstring Typed(int lie, int number) const {
        if (KindOf(lie) == Kind::List) return Choices[number % std::size(Choices)];
        return (KindOf(lie) == Kind::Text ? L"E" : L"") + std::to_wstring(number);
    }
    /// The editor of the cell, which shows it when the cell is being edited.
    CWnd& EditorOf(int hang, int lie) {
        if (UseCombo(hang, lie)) return *GetComboPtr(hang, lie);
        return m_edit;
    }
    /// Enters a text, as `Typed` gives it, into the open editor of the cell: types it, or chooses it from the list.
    void Enter(int hang, int lie, const std::wstring& text) {
        if (!UseCombo(hang, lie)) {
            ::SetWindowTextW(m_edit, L"");
            TypeText(m_edit, text);
        } else if (CComboBox* const list = GetComboPtr(hang, lie)) {
            list->SetCurSel(static_cast<int>(std::ranges::find(Choices, text) - std::begin(Choices)));
        }
    }

private:
    static constexpr int MostColumns = 8;
    struct Row {
        std::array<CString, MostColumns> texts;
        std::array<int, MostColumns> ints{};
        std::array<short, MostColumns> shorts{};
        std::array<float, MostColumns> floats{};
        std::array<double, MostColumns> doubles{};
    };

    void Bind(int hang, int lie) {
        Row& row = m_variables[hang - 1];
        switch (KindOf(lie)) {
            case Kind::Text: AddCString(hang, lie, &row.texts[lie]); break;
            case Kind::Int: AddInt(hang, lie, &row.ints[lie]); break;
            case Kind::Short: AddShort(hang, lie, &row.shorts[lie]); break;
            case Kind::Float: AddFloat(hang, lie, &row.floats[lie], L"%g"); break;
            case Kind::Double: AddDouble(hang, lie, &row.doubles[lie], L"%g"); break;
            case Kind::List:
                row.texts[lie] = Choices[0];
                AddCString(hang, lie, &row.texts[lie], std::size(m_choices), m_choices);
                break;
        }
    }

    const CString m_choices[3] = {Choices[0], Choices[1], Choices[2]};
    std::vector<Kind> m_kinds;
    std::vector<Row> m_variables;
};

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
