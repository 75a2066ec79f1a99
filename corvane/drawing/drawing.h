// Drawings: their entities, documents, builders and files.
#pragma once

#include <corvane/drawing/document/document.h>
#include <corvane/drawing/entities/entities.h>
