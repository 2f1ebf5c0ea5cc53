// The moment method's system solved frequency after frequency: within a run of calls for one
// design and choice of modes (a sweep, a search's band points) the matrix is interpolated between three
// anchor frequencies, once each element pair's distance phase is taken out, and each solve is
// refined to full accuracy from the last one with the nearest anchor's factorization.
#pragma once

#include <Eigen/Dense>
#include <vector>

#include "design/design.hpp"
#include "engine/moment_method_modes.hpp"

namespace beamlab {

// The anchors lie this fraction of the frequency apart.
inline constexpr double kAnchorSpacing = 0.01;

// The currents for the delta-gap drive at `frequency` MHz (free-space wavenumber k). The
// first call for a design is solved directly; the state of a run is kept per thread.
Eigen::VectorXcd SolveAtFrequency(const EngineGeometry& geometry, const std::vector<ElementModes>& modes,
                                  double frequency, double k);

}  // namespace beamlab
