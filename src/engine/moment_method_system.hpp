// The moment method's linear system: Galerkin's method with PWS basis functions on every
// element, the currents symmetric about the boom (one unknown per mirrored pair), a 1 V
// delta-gap source at the driven element's centre and every other element shorted.
#pragma once

#include <vector>

#include "design/design.hpp"
#include "engine/complex_math.hpp"
#include "engine/moment_method_segments.hpp"

namespace beamlab {

// Per element 1..count, the currents of its basis functions from the centre out: entry 0 is
// the centre current, entry q the current at q segments from the centre on either side.
using BasisCurrents = std::vector<std::vector<Complex>>;

// Solves for the currents at free-space wavenumber k (rad/m). A singular matrix shows as
// non-finite currents, which the caller checks.
BasisCurrents SolveBasisCurrents(const EngineGeometry& geometry, const std::vector<WireSegmentation>& segmentation,
                                 double k);

}  // namespace beamlab
