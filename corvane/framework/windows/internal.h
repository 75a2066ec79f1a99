// What the framework's window sources share. Not for hosts: nothing here is exported.
#pragma once

#include <corvane/framework/core/win32.h>

#include <span>

class CWnd;

namespace Corvane {

/// The one object of a type, never destroyed: libraries that unload late still close their windows through it.
template <class State>
State& Immortal() {
    static State* const state = new State;
    return *state;
}

HINSTANCE FrameworkModule();

/// The bytes of a resource; empty when the module lacks it.
std::span<const BYTE> ResourceBytes(HINSTANCE module, UINT id, const wchar_t* type);

/// Registers the system's toolbar, status bar, tool tip and progress bar classes.
void InitCommonControlClasses();

/// Records the object that owns a window, or with null that none does.
void SetWindowObject(HWND hWnd, CWnd* object);

/// Frees the stand-ins of windows that no longer exist.
void PruneWindowStandIns();

/// While one lives, the next window that the thread creates is subclassed by the object before its first message.
class CreationHook {
public:
    explicit CreationHook(CWnd& object);
    CreationHook(const CreationHook&) = delete;
    CreationHook& operator=(const CreationHook&) = delete;
    ~CreationHook();

    /// Whether a window was given to the object, which then gets its `PostNcDestroy` through that window.
    bool HasFired() const { return m_hook == nullptr; }

private:
    static LRESULT CALLBACK OnHook(int code, WPARAM wParam, LPARAM lParam);
    void Remove();

    static inline CreationHook* s_waiting = nullptr;
    CWnd& m_object;
    HHOOK m_hook;
};

/// Disables a window, if it is enabled, for a scope.
class DisabledWindow {
public:
    explicit DisabledWindow(HWND hWnd);
    DisabledWindow(const DisabledWindow&) = delete;
    DisabledWindow& operator=(const DisabledWindow&) = delete;
    ~DisabledWindow();

private:
    HWND m_hWnd;
};

/// The owner for a modal window: the top-level window of `parent`, or else the popup of the main window that the user
/// is in. Whoever is modal disables that owner; the window that owns it in turn is disabled while this object lives.
class ModalOwner {
public:
    explicit ModalOwner(const CWnd* parent);

    HWND Handle() const { return m_hWnd; }

private:
    HWND m_hWnd;
    DisabledWindow m_root;
};

/// Does the idle work when the queue has run empty, then handles one message. False for WM_QUIT.
bool IdleAndPumpMessage();

}  // namespace Corvane
