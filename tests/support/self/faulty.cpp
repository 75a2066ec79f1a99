// Tests that must fail: they prove that the harness notices such faults.
#include <corvane/framework/core/win32.h>
#include <gtest/gtest.h>

#include <cstdio>

TEST(Faulty, Crashes) {
    RaiseException(EXCEPTION_ACCESS_VIOLATION, EXCEPTION_NONCONTINUABLE, 0, nullptr);
}

TEST(Faulty, Traps) {
    std::puts("printed before the trap");
    __builtin_trap();
}

TEST(Faulty, OverrunsTheHeap) {
    volatile size_t size = 10;
    static_cast<volatile char*>(std::malloc(size))[size + 1] = 1;
}

TEST(Faulty, ShowsAnUnexpectedBox) {
    MessageBoxW(nullptr, L"text", L"title", MB_OK);
}
