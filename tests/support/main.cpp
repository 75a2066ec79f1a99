// The entry of every test program: each test starts from the same process state, and the heap is checked at the end.
#include <corvane/foundation/messages/messages.h>
#include <corvane/foundation/startup/globals.h>
#include <gmock/gmock.h>
#include <tests/support/modal_driver.h>
#include <tests/support/prompt.h>

#include <clocale>

namespace Corvane::Testing {
namespace {

class Isolation : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        std::setlocale(LC_ALL, "C");
        G_strWorkPath.Empty();
        YD_ERROR_CODE = 0;
        Modals().BeginTest();
    }
    void OnTestEnd(const testing::TestInfo&) override {
        G_bDispYDXX = 1;
        tell_error(Report::Echo, L"TRUE");
        if (FindPromptWindow()) tell_error(Report::DeleteWindow, L"");
        Modals().EndTest();
    }
};

class HeapCheck : public testing::Environment {
    void TearDown() override {
        HANDLE heaps[64];
        const DWORD count = std::min<DWORD>(GetProcessHeaps(std::size(heaps), heaps), std::size(heaps));
        for (const HANDLE heap : std::span(heaps, count)) EXPECT_TRUE(HeapValidate(heap, 0, nullptr)) << "damaged heap";
    }
};

}  // namespace
}  // namespace Corvane::Testing

int main(int count, char** arguments) {
    testing::InitGoogleMock(&count, arguments);
    testing::UnitTest::GetInstance()->listeners().Append(new Corvane::Testing::Isolation);
    testing::AddGlobalTestEnvironment(new Corvane::Testing::HeapCheck);
    return RUN_ALL_TESTS();
}
