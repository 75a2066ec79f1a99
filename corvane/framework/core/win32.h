// The Windows API, in the one configuration that the library and its hosts share.
#pragma once

#if !defined(UNICODE) || !defined(_UNICODE)
#error "Corvane is a Unicode library: define UNICODE and _UNICODE."
#endif

#ifndef NOMINMAX
#define NOMINMAX
#endif

#include <windows.h>
