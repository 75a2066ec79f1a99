// The application framework that the library and its hosts share.
#pragma once

#include <corvane/framework/controls/controls.h>
#include <corvane/framework/core/core.h>
#include <corvane/framework/frames/frames.h>
#include <corvane/framework/gdi/gdi.h>
#include <corvane/framework/printing/printing.h>
#include <corvane/framework/windows/windows.h>
