// Calculation modules and their books.
#pragma once

#include <corvane/calculation/book/book.h>
#include <corvane/calculation/module/module.h>
