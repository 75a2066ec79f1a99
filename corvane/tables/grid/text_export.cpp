// A grid as plain text, in columns for a fixed-pitch font.
#include <corvane/foundation/text/string_lists.h>
#include <corvane/foundation/text/text_writer.h>
#include <corvane/tables/grid/table_wnd.h>

#include <algorithm>
#include <numeric>

namespace {

/// No line is padded beyond this, whatever span is asked for.
constexpr int LongestPadding = 1 << 16;

/// Lines for a stream, or else for a string.
class LineSink {
public:
    LineSink(FILE* stream, CString& text) : m_stream(stream), m_writer(stream), m_text(text) {}

    void Add(const CString& line) {
        if (m_stream) {
            m_writer.Line(line);
        } else {
            m_text += line + L'\n';
        }
    }
    bool Finish() { return !m_stream || (m_writer.Flush() && std::fflush(m_stream) == 0); }

private:
    FILE* m_stream;
    Corvane::TextWriter m_writer;
    CString& m_text;
};

}  // namespace

int CTableWnd::FormLineArray(CString text, CStringArray& lines) {
    lines.RemoveAll();
    CompartString2(text, lines, L"\n");
    if (!lines.IsEmpty() && lines[lines.GetUpperBound()].IsEmpty()) lines.RemoveAt(lines.GetUpperBound());
    return lines.GetSize();
}

int CTableWnd::SetToLen(CString& text, int length) {
    length = std::min(length, LongestPadding);
    if (length > text.GetLength()) text += CString(L' ', length - text.GetLength());
    return 1;
}

int CTableWnd::GetTitleLineNumber(int hang) {
    int most = 1;
    CStringArray lines;
    for (int lie = 1; lie <= ColumnCount(); ++lie) {
        most = std::max(most, FormLineArray(GetHangLieString(hang, lie), lines));
    }
    return most;
}

int CTableWnd::GetOutPutLen(int start, int end, int lie, int& pos) {
    const float total = std::accumulate(m_LieWidth.begin(), m_LieWidth.end(), 0.0f);
    const auto span = static_cast<float>(1LL * end - start + 1);
    const auto share = [&](int column) {
        return Corvane::SaturatedInt(static_cast<float>(m_LieWidth[column - 1]) * span / total);
    };
    pos = start;
    for (int before = 1; before < lie && before <= ColumnCount(); ++before) {
        pos = Corvane::WrappingSum(pos, share(before));
    }
    return lie >= 1 && lie <= ColumnCount() ? share(lie) : 0;
}

CString CTableWnd::TextLine(int start, int end, const CStringArray& cells) {
    CString line;
    SetToLen(line, start);
    for (int lie = 1; lie <= cells.GetSize(); ++lie) {
        CString cell = cells[lie - 1];
        int position = 0;
        SetToLen(cell, GetOutPutLen(start, end, lie, position));
        line += cell;
    }
    return line;
}

int CTableWnd::OutPutTitle(FILE* fp, int start, int end) {
    LineSink sink(fp, m_strOutPut);
    const int lineCount = GetTitleLineNumber(0);
    for (int line = 0; line < lineCount; ++line) {
        CStringArray cells, lines;
        for (int lie = 1; lie <= ColumnCount(); ++lie) {
            cells.Add(line < FormLineArray(GetHangLieString(0, lie), lines) ? lines[line] : CString(L" "));
        }
        sink.Add(TextLine(start, end, cells));
    }
    return sink.Finish();
}

int CTableWnd::OutPutTable(FILE* fp, int start, int end, int bWithTitle) {
    m_strOutPut.Empty();
    if (bWithTitle && !OutPutTitle(fp, start, end)) return 0;
    LineSink sink(fp, m_strOutPut);
    for (int hang = 1; hang <= m_nHangNum; ++hang) {
        CStringArray cells;
        for (int lie = 1; lie <= ColumnCount(); ++lie) cells.Add(GetHangLieString(hang, lie));
        sink.Add(TextLine(start, end, cells));
    }
    return sink.Finish();
}
