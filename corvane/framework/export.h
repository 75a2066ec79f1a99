// Marks what CorvaneFramework.dll exports.
#pragma once

#ifdef CORVANE_BUILDING_FRAMEWORK
#define CORVANE_FRAMEWORK_API __declspec(dllexport)
#else
#define CORVANE_FRAMEWORK_API __declspec(dllimport)
#endif
