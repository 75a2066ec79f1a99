// A construction drawing that shows the builder's whole vocabulary.
#pragma once

#include <corvane/drawing/document/builder/builder.h>

/// Draws an A3 sheet at 1:100. The pattern file must define "EARTH".
void DrawSampleSheet(CBase_SGT& sheet, const wchar_t* patternFile);
