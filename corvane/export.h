// Marks what Corvane.dll exports.
#pragma once

#ifdef CORVANE_BUILDING_LIBRARY
#define CORVANE_API __declspec(dllexport)
#else
#define CORVANE_API __declspec(dllimport)
#endif
