// The element currents for a 1 V drive on element 2 and the feed point they give: a complex
// symmetric Cholesky factorization in the packed matrix, then forward and back substitution.
#pragma once

#include "engine/complex_math.hpp"
#include "engine/engine.hpp"

namespace beamlab {

// The driven element: every design feeds element 2 and shorts the others at their centres.
inline constexpr int kDrivenElement = 2;

// Sets the excitation, factorizes tables.matrix in place into U (Z = U^T U, no pivoting)
// and leaves the currents of elements 1..count in tables.currentRe/currentIm. A zero
// pivot shows as non-finite currents, which the caller checks.
void SolveCurrents(int count, EngineTables& tables);

// The driven element's impedance 1 / I2 in ohms.
Complex FeedImpedance(const EngineTables& tables);

// Re(I2): the power the 1 V source delivers.
double DrivePower(const EngineTables& tables);

}  // namespace beamlab
