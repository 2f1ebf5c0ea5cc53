// The sine and cosine integrals Si(x) and Ci(x) to double precision for x > 0, as the moment
// method's closed-form impedances need them (they subtract values that nearly cancel).
#pragma once

#include "engine/si_ci.hpp"

namespace beamlab {

// Power series up to x = 4; beyond, the continued fraction of the exponential integral
// E1(jx) = -Ci(x) + j (Si(x) - pi/2), evaluated by the modified Lentz method.
SineCosineIntegrals PreciseSiCi(double x);

}  // namespace beamlab
