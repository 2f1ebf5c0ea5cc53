// The far field of the moment method's solved currents: each element's PWS basis functions
// radiate in closed form.
#pragma once

#include <vector>

#include "design/design.hpp"
#include "engine/far_field.hpp"
#include "engine/moment_method_segments.hpp"
#include "engine/moment_method_system.hpp"

namespace beamlab {

// Element i's field for the angle loop at free-space wavenumber k: the sum of its basis
// currents, each with the phase of its place along the element, and the PWS element factor
// (cos(k d u) - cos(k d)) / (sin(psi) sin(k d)), u = cos(psi) along the element.
// Keeps references to its arguments.
ElementFields MomentMethodFields(const std::vector<WireSegmentation>& segmentation, const BasisCurrents& currents,
                                 double k);

}  // namespace beamlab
