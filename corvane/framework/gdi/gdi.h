// Device contexts, the objects selected into them, and the scopes that put things back.
#pragma once

#include <corvane/framework/gdi/dc.h>
#include <corvane/framework/gdi/objects.h>
#include <corvane/framework/gdi/scoped.h>
