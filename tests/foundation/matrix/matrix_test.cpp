// Matrices and vectors. Their exceptions are thrown in the library and caught here, in the host.
#include <corvane/foundation/files/file_handle.h>
#include <corvane/foundation/matrix/matrix.h>
#include <tests/support/files.h>

#include <functional>

namespace {

using Corvane::OpenFile;
using Rows = std::vector<std::vector<double>>;

CMatrix MatrixOf(const Rows& rows) {
    CMatrix matrix(rows.size(), rows[0].size());
    for (int i = 1; i <= matrix.GetNumRow(); ++i)
        for (int j = 1; j <= matrix.GetNumCol(); ++j) matrix(i, j) = rows[i - 1][j - 1];
    return matrix;
}

Rows RowsOf(const CMatrix& matrix) {
    Rows rows;
    for (int i = 1; i <= matrix.GetNumRow(); ++i) {
        double* row = nullptr;
        matrix.GetRow(i, row);
        rows.emplace_back(row, row + matrix.GetNumCol());
        delete[] row;
    }
    return rows;
}

CString Refusal(const std::function<void()>& operation) {
    try {
        operation();
    } catch (const CITE_Exception& exception) {
        return exception.m_strMessage;
    }
    return {};
}

TEST(Matrix, ChangesShapeAroundItsElements) {
    CMatrix matrix = MatrixOf({{1, 2}, {3, 4}});
    matrix.RowExtend(1, 7);
    matrix.ColExtend(1, -1);
    matrix.DeleteRow(2);
    SetVector(matrix, CArray<float, float>{7, 8, 9}, 2);
    EXPECT_EQ(RowsOf(MatrixAppendMatrix(matrix, CVector(3, 5))), (Rows{{1, 2, -1}, {7, 8, 9}, {5, 5, 5}}));
}

TEST(Matrix, Computes) {
    const CMatrix a = MatrixOf({{1, 2, 3}, {4, 5, 6}});
    const CVector first = GetVectorByRow(a, 1);
    EXPECT_EQ(RowsOf(ToVector(a * ToColVector(first + first))), (Rows{{28, 64}}));
    EXPECT_EQ(RowsOf(CMatrix(1, 2) - a), (Rows{{-1, -2}}));
    EXPECT_EQ(ToVector(a).GetLength(), 0);
    EXPECT_TRUE(IsZeroVector(CVector(2, -1e-5)) && !IsZeroVector(CVector(2, -2e-5)));
}

TEST(Matrix, RefusesBadArgumentsUnchanged) {
    CMatrix m(2, 3), destroyed = m;
    destroyed.DestroyData();
    double* row = nullptr;
    const std::function<void()> badIndices[] = {[&] { m(0, 1); },
                                                [&] { m(2, 4); },
                                                [&] { m* m; },
                                                [&] { m.DeleteRow(3); },
                                                [&] { m.GetRow(0, row); },
                                                [&] { m.RowExtend(-1, 0); },
                                                [&] { m.ColExtend(-1, 0); },
                                                [&] { MatrixAppendRow(m, CVector(2, 0)); },
                                                [&] { destroyed(1, 1); },
                                                [&] { destroyed.DeleteRow(1); },
                                                [&] { CMatrix(-1, 3)(1, 1); },
                                                [&] { CVector(-2, 0)[1]; }};
    for (const auto& operation : badIndices) EXPECT_STREQ(Refusal(operation), L"CMatrix error: 数组下标越界！");
    EXPECT_STREQ(Refusal([&] { SetVector(m, CVector(2, 0), 0); }), L"SetVector行号错误！");
    EXPECT_STREQ(Refusal([&] { SetVector(m, CVector(2, 0), 1); }), L"SetVector列数错误！");
    EXPECT_EQ(RowsOf(m), RowsOf(CMatrix(2, 3)));

    // A negative dimension leaves no storage.
    m.ReDimension(-2, -3);
    EXPECT_EQ(m.GetNumRow(), -2);
    EXPECT_EQ(m.GetNumCol(), -3);
    EXPECT_STREQ(Refusal([&] { m.GetRow(1, row); }), L"CMatrix error: 数组下标越界！");
    EXPECT_EQ(CVector(-2, 0).GetLength(), -2);
}

TEST(Matrix, WritesAndReadsItsRecord) {
    const Corvane::Testing::WorkFolder folder;
    const CString path = folder.Path(L"m");
    CMatrix matrix;
    MatrixOf({{1, 2}}).Write_Binary(OpenFile(path, L"wb").get());
    const std::string record = folder.Read(L"m");
    EXPECT_EQ(record, std::string("\1\0\0\0\2\0\0\0\0\0\0\0\0\0\xF0\x3F\0\0\0\0\0\0\0\x40", 24));
    matrix.Read_Binary(OpenFile(path, L"rb").get());

    const std::string overflowing("\0\0\1\0\0\0\1\0", 8);
    for (const std::string& bad : {record.substr(0, 23), record.substr(0, 5), std::string(16, '\xFF'), overflowing}) {
        folder.Write(L"m", bad);
        EXPECT_STREQ(Refusal([&] { matrix.Read_Binary(OpenFile(path, L"rb").get()); }), L"错误行列数");
    }
    matrix.Display(OpenFile(path, L"wb").get(), nullptr, 2);
    EXPECT_EQ(folder.Read(L"m"), " 2.00 4.00\n");
}

}  // namespace
