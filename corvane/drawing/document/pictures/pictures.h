// What a viewer shows besides drawings: metafiles, raster pictures, slides and slide libraries.
#pragma once

#include <corvane/drawing/document/pictures/metafile.h>
#include <corvane/drawing/document/pictures/picture.h>
#include <corvane/drawing/document/pictures/slide.h>
#include <corvane/drawing/document/pictures/slide_library.h>
