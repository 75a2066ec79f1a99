// The sink through which the library and its hosts report to the user.
#pragma once

#include <corvane/export.h>
#include <corvane/framework/core/format.h>
#include <corvane/framework/core/string.h>

/// Codes of `tell_error`. Each of the first five begins a range.
namespace Corvane::Report {

inline constexpr int Note = 0;           ///< To 100, and from 1000: appended to the prompt window, which comes on top.
inline constexpr int Information = 101;  ///< To 200: an information box.
inline constexpr int Warning = 201;      ///< To 300: a warning box.
inline constexpr int Error = 301;        ///< To 400: an error box; the code is then stored in `YD_ERROR_CODE`.
inline constexpr int HiddenNote = 401;   ///< To 999: appended to the prompt window, which is hidden.

// Commands to the prompt window. A switch is on for exactly the text "TRUE"; a number is given in decimal.
inline constexpr int Clear = -1111;
inline constexpr int Scroll = -1112;       ///< By a number of lines, down when positive.
inline constexpr int TextHeight = -5555;   ///< Of later text, in twips.
inline constexpr int TextColour = -6666;   ///< Of later text, a COLORREF.
inline constexpr int ShowTitled = -7777;   ///< Shows the window on top, with the text as its title.
inline constexpr int Echo = -8888;         ///< Switch: while it is off, every other code is dropped.
inline constexpr int AutoNewline = -8889;  ///< Switch: each text ends its line.
inline constexpr int DeleteWindow = -8899;
inline constexpr int Hide = -9999;  ///< Switch: hides the window, or else shows it.

}  // namespace Corvane::Report

/// Reports a text, or steers the prompt window, as the code says (see `Corvane::Report`). Boxes are modal. The
/// thread's pending messages are dispatched first, so window code can run inside this call.
CORVANE_API void tell_error(int code, const wchar_t* text);

namespace Corvane {

/// While one lives, `tell_error` keeps what it is given, and it is reported in order when the last one goes. Hold one
/// over a paint: a report dispatches messages, so other windows would paint in the middle of it.
class CORVANE_API HeldReports {
public:
    HeldReports();
    HeldReports(const HeldReports&) = delete;
    HeldReports& operator=(const HeldReports&) = delete;
    ~HeldReports();
};

}  // namespace Corvane

/// `tell_error` with a printf-style format, in which "%s" takes a wide string.
template <class... Arguments>
void tell_error1(int code, const wchar_t* format, const Arguments&... arguments) {
    tell_error(code, Corvane::Format(format, arguments...));
}

/// Takes the arguments of `tell_error1` and reports nothing.
template <class... Arguments>
void tell_error2(int /*code*/, const wchar_t* /*format*/, const Arguments&...) {}

/// Keeps a report file's name for the host and returns the previous one, at first "qv_temp.txt".
CORVANE_API CString set_error2_filename(const wchar_t* name);

/// Nonzero while the prompt window is visible.
CORVANE_API int IsYdxxVisible();

/// Moves the host's progress bar `g_pYdProgress`, if there is one, to a position limited to 1..100.
CORVANE_API void Show_YdProgress(int position);

/// Adds a line to the host's edit box `g_pYdInfo`, if there is one, and scrolls to it.
CORVANE_API void Show_YdInfo(const wchar_t* text);
