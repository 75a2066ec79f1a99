// Tests that must fail: they prove that the harness notices such faults.
#include <corvane/framework/core/win32.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cwchar>

TEST(Faulty, Crashes) {
    RaiseException(EXCEPTION_ACCESS_VIOLATION, EXCEPTION_NONCONTINUABLE, 0, nullptr);
}

TEST(Faulty, Traps) {
    std::puts("printed before the trap");
    __builtin_trap();
}

TEST(Faulty, Aborts) {
    std::abort();
}

TEST(Faulty, CrashesInTheSystem) {
    const wchar_t* volatile nowhere = reinterpret_cast<const wchar_t*>(16);
    std::printf("%zu\n", std::wcslen(nowhere));
}

TEST(Faulty, OverrunsTheHeap) {
    volatile size_t size = 10;
    static_cast<volatile char*>(std::malloc(size))[size + 1] = 1;
}

TEST(Faulty, ShowsAnUnexpectedBox) {
    MessageBoxW(nullptr, L"text", L"title", MB_OK);
}

// Each call holds a page of its own, so that the stack runs out after a few hundred.
int Deeper(int depth) {
    volatile char page[4096];
    page[depth % sizeof page] = static_cast<char>(depth);
    return depth > 1000000 ? page[0] : Deeper(depth + 1) + page[depth % sizeof page];
}

TEST(Faulty, OverflowsTheStack) {
    std::printf("%d\n", Deeper(0));
}
