// Where two straight members of a space model must be broken to share a node.
#pragma once

#include <corvane/export.h>

/// 1 when an end of one of the members ab and cd lies inside the other, or when they cross inside both; `point` then
/// gets the joint. 0 for members that share a node, are skew or do not reach each other; `point` then gets b, or the
/// crossing of their lines if there is one. Points are three floats; those nearer than `tolerance` are one node.
/// A null point gives 0, and `point` is then not written.
CORVANE_API int get_break_point(const float* a, const float* b, const float* c, const float* d, float* point,
                                float tolerance);
