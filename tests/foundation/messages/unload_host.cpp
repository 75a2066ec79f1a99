// A host without an application object or a message loop, which exits while the prompt window is open.
#include <corvane/foundation/messages/messages.h>

int main() {
    tell_error(Corvane::Report::Note, L"计算结束");
    return IsYdxxVisible() ? 0 : 1;
}
