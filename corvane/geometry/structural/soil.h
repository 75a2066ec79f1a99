// Soil and foundation (DJ_) formulas.
#pragma once

#include <corvane/export.h>

namespace QvJGFunEx {

/// Rankine's coefficient of active earth pressure, for a friction angle in degrees.
CORVANE_API float DJ_GetKa(float frictionAngle);

/// Redistributes (ChongFenBu) the pressure under a base of radii R and r that would be in tension under the axial
/// force N and the moment M, which compresses the positive side. Writes the neutral axis x, measured from the centre,
/// the edge pressure pmax, and optionally the compressed zone's area, centroid and second moment.
///
/// 0 MEANS COMPUTED. 1, with nothing written, means that the whole base is compressed, so that N/A +- M/W holds, or
/// that the sizes are invalid. A base that lifts or overturns (N <= 0 or |M/N| >= R, unless both are 0) has no
/// equilibrium: the result is 0 with an infinite pmax and an area of 0, so that no check of it can pass.
CORVANE_API int DJ_CalCircle_ChongFenBu(double R, double r, double N, double M, double& x, double& pmax, double* area,
                                        double* centroid, double* inertia);

}  // namespace QvJGFunEx
