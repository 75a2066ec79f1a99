// The title block that the sketchpad prints through.
#pragma once

/// Writes the template as a DXF file; false on failure. An office would draw its own in a CAD program.
bool WriteTitleBlock(const wchar_t* path);
