// What the wrappers of the system's controls share.
#pragma once

#include <corvane/framework/windows/wnd.h>

namespace Corvane {

/// A window that is operated through messages.
class CORVANE_FRAMEWORK_API Control : public CWnd {
protected:
    /// Sends a message whose parameters are numbers or pointers and whose result is an int.
    template <class W = WPARAM, class L = LPARAM>
    int Send(UINT message, W wParam = 0, L lParam = 0) const {
        return static_cast<int>(SendMessage(message, Pack<WPARAM>(wParam), Pack<LPARAM>(lParam)));
    }

private:
    template <class Parameter, class Value>
    static Parameter Pack(Value value) {
        if constexpr (std::is_pointer_v<Value>) {
            return reinterpret_cast<Parameter>(value);
        } else {
            return static_cast<Parameter>(value);
        }
    }
};

}  // namespace Corvane
