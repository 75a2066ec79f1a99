// How filling and emptying a component container grows with its size.
#pragma once

#include <bench/support/report.h>

void MeasureContainer(Corvane::Bench::Report& report);
