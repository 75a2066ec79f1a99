// Putting a window where a control of its parent holds the place for it. Internal to the library.
#pragma once

#include <corvane/framework/windows/wnd.h>

#include <optional>

namespace Corvane {

/// A control's rectangle in its parent's client coordinates; none without that control.
inline std::optional<CRect> PlaceOfControl(const CWnd* parent, UINT id) {
    const CWnd* const control = parent ? parent->GetDlgItem(static_cast<int>(id)) : nullptr;
    if (!control) return std::nullopt;
    CRect place;
    control->GetWindowRect(&place);
    parent->ScreenToClient(&place);
    return place;
}

/// Creates a window in the place and with the id of a control, which stays where it is, and shows it. 0 on failure.
template <class Window>
int CreateOverControl(CWnd* parent, Window* window, UINT id, int showCommand) {
    const std::optional<CRect> place = PlaceOfControl(parent, id);
    if (!place || !window || !window->Create(*place, parent, id)) return 0;
    window->ShowWindow(showCommand);
    return 1;
}

}  // namespace Corvane
