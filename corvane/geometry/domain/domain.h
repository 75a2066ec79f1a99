// Domains bounded by lines and arcs, and the command scripts that draw them.
#pragma once

#include <corvane/geometry/domain/command_script.h>
#include <corvane/geometry/domain/domain_edge.h>
#include <corvane/geometry/domain/point_in_domain.h>
