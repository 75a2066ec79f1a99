// What taking back the deletion of a large model costs, against doing it again.
#pragma once

#include <bench/support/report.h>

void MeasureUndo(Corvane::Bench::Report& report);
