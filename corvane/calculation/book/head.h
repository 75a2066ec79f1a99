// What every book begins with: its information group, fonts, colours and paper.
#pragma once

#include <corvane/framework/core/string.h>

#include <array>

namespace Corvane::Book {

/// The colours 1 to 16.
inline constexpr std::array<COLORREF, 16> Colours = {
    RGB(0, 0, 0),     RGB(0, 0, 255),     RGB(0, 255, 255),   RGB(0, 255, 0),     RGB(255, 0, 255), RGB(255, 0, 0),
    RGB(255, 255, 0), RGB(255, 255, 255), RGB(0, 0, 128),     RGB(0, 128, 128),   RGB(0, 128, 0),   RGB(128, 0, 128),
    RGB(128, 0, 0),   RGB(128, 128, 0),   RGB(128, 128, 128), RGB(192, 192, 192),
};
inline constexpr int Blue = 2;
inline constexpr int Green = 4;
inline constexpr int Red = 6;

inline constexpr int SongFont = 0;
inline constexpr int TimesFont = 3;

const CString& Head();

}  // namespace Corvane::Book
