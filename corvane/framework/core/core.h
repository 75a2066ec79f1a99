// Strings, collections, files and exceptions: the part of the framework that needs no window.
#pragma once

#include <corvane/framework/core/ansi.h>
#include <corvane/framework/core/archive.h>
#include <corvane/framework/core/array.h>
#include <corvane/framework/core/exception.h>
#include <corvane/framework/core/file.h>
#include <corvane/framework/core/format.h>
#include <corvane/framework/core/list.h>
#include <corvane/framework/core/map.h>
#include <corvane/framework/core/numbers.h>
#include <corvane/framework/core/object.h>
#include <corvane/framework/core/rect.h>
#include <corvane/framework/core/string.h>
#include <corvane/framework/core/win32.h>
