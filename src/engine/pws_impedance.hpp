// The mutual impedance of two parallel piecewise-sinusoidal (PWS) dipoles on filaments a
// distance apart, in closed form with sine and cosine integrals: the moment method's matrix
// entries.
#pragma once

#include "engine/complex_math.hpp"

namespace beamlab {

// A PWS dipole along the z axis: current sin(k (d - |z - centre|)) / sin(k d) on
// centre - d .. centre + d, d the segment length.
struct PwsDipole {
  double centre;
  double segment;
};

// The reaction -integral of f_test E_z(source) along the test filament, in ohms, for filaments
// `distance` apart (the wire radius for two dipoles of one wire: the thin-wire reduced kernel)
// at free-space wavenumber k. Symmetric in test and source.
Complex PwsMutualImpedance(const PwsDipole& test, const PwsDipole& source, double distance, double k);

}  // namespace beamlab
