// The drawing document and its files.
#pragma once

#include <corvane/drawing/document/binary/dxb.h>
#include <corvane/drawing/document/builder/builder.h>
#include <corvane/drawing/document/dxf.h>
#include <corvane/drawing/document/pictures/pictures.h>
