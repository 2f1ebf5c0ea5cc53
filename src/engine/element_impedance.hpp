// The induced-EMF model of one element and of a pair of side-by-side parallel elements:
// the effective wavenumber, the self impedance and the mutual impedance.
#pragma once

#include "engine/complex_math.hpp"

namespace beamlab {

// Wavenumber in radians per metre for radius a (m) at frequency f (MHz), grown slightly
// with the radius as a thickness correction of the electrical length.
double EffectiveWavenumberOf(double radius, double frequency);

// Self impedance of a tube of half-length h and radius a at wavenumber k, in closed form
// with sine and cosine integrals.
Complex SelfImpedance(double halfLength, double radius, double k);

// Mutual impedance of element i (integrated along, half-length hi) and element j
// (half-length hj) at centre distance d, by a four-interval Simpson rule.
Complex MutualImpedance(double hi, double hj, double distance, double k);

}  // namespace beamlab
