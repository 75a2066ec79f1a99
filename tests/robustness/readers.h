// Every reader of outside input. A new one gets a row in the table of its subject.
#pragma once

#include <tests/robustness/pass.h>

namespace Corvane::Testing {

/// Drawings, and the fonts, linetypes and patterns that they are drawn with.
std::vector<Reader> DrawingReaders();
/// Slides, metafiles, raster pictures and formulas.
std::vector<Reader> PictureReaders();
/// Numbers and texts.
std::vector<Reader> DataReaders();
/// The files of a calculation module.
std::vector<Reader> ModuleReaders();
/// The components and axis grids of the drawing platform.
std::vector<Reader> PlatformReaders();

}  // namespace Corvane::Testing
