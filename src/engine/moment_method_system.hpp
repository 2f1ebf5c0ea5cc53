// The moment method's linear system: Galerkin's method with PWS basis functions on every
// element, the currents symmetric about the boom (one unknown per mirrored pair), a 1 V
// delta-gap source at the driven element's centre and every other element shorted.
#pragma once

#include <Eigen/Dense>
#include <vector>

#include "design/design.hpp"
#include "engine/complex_math.hpp"
#include "engine/moment_method_segments.hpp"

namespace beamlab {

// Per element 1..count, the currents of its basis functions from the centre out: entry 0 is
// the centre current, entry q the current at q segments from the centre on either side.
using BasisCurrents = std::vector<std::vector<Complex>>;

// Where each element's unknowns start in the system: entries 1..count, and count + 1 the size.
std::vector<int> UnknownOffsets(const std::vector<WireSegmentation>& segmentation);

// The reduced system at free-space wavenumber k (rad/m): row (i, p) tests with the dipole p
// segments from element i's centre, column (j, q) is the mirrored pair q of element j.
Eigen::MatrixXcd AssembleSystem(const EngineGeometry& geometry, const std::vector<WireSegmentation>& segmentation,
                                double k);

// The delta gap at the driven element's centre node: only the basis there sees its 1 V.
Eigen::VectorXcd DeltaGapDrive(const std::vector<WireSegmentation>& segmentation);

// The solution vector split by element.
BasisCurrents CurrentsOf(const Eigen::VectorXcd& solution, const std::vector<WireSegmentation>& segmentation);

}  // namespace beamlab
