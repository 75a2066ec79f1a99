// The writers of calculation books.
#pragma once

#include <corvane/calculation/book/ansi_rtf.h>
#include <corvane/calculation/book/phrases.h>
#include <corvane/calculation/book/rtf.h>
