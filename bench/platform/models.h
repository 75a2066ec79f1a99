// What the drawings that components cache cost on the first paint and the first snap, and in memory.
#pragma once

#include <bench/support/report.h>

void MeasureModels(Corvane::Bench::Report& report);
/// The peak working set in kilobytes of one measurement of memory, run in a process of its own; 0 when it failed.
int MeasurePeak(const char* what, int count);
