// Device contexts, the objects selected into them, the scopes that put things back, and off-screen surfaces.
#pragma once

#include <corvane/framework/gdi/dc.h>
#include <corvane/framework/gdi/objects.h>
#include <corvane/framework/gdi/scoped.h>
#include <corvane/framework/gdi/surfaces.h>
