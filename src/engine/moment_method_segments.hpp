// How the moment method divides each element: an even number of equal segments, so that a
// node (the feed of the driven element) lies at the centre, and a PWS basis function on every
// pair of neighbouring segments.
#pragma once

#include <vector>

#include "design/design.hpp"

namespace beamlab {

struct WireSegmentation {
  int halfSegments;  // segments on each side of the centre; basis functions 2 x halfSegments - 1
  double segment;    // segment length, m: the half-length with its end cap over halfSegments
};

// Segments no longer than one over this many wavelengths when the number is chosen: there the
// examples and random Yagis agree with NEC-2 at its 1/40 to 1/80 wavelength segments.
inline constexpr int kSegmentsPerWavelength = 60;
inline constexpr int kMinHalfSegments = 3;
// Segments at least this many wire radii long: shorter, the thin-wire kernel's current on the
// axis no longer stands for the current on the surface. The chosen number keeps to it.
inline constexpr double kMinSegmentRadii = 4;
// The flat end of a tube carries charge as half a radius more of the tube would: each end
// is modelled that much longer.
inline constexpr double kEndCapRadii = 0.5;

// The frequency whose wavelength sets the division at `frequency` MHz: the top of its band
// on a grid of bands each kDivisionBand wider than the last, so that every frequency of a
// band (a sweep's steps) gets one division and the matrices of a sweep can be interpolated.
inline constexpr double kDivisionBand = 1.02;
double DivisionFrequency(double frequency);

// Entries 1..count. `basisFunctions` > 0 sets the basis functions of every element (odd, so
// that one lies at the centre: an even number is taken as the next odd one); 0 chooses the
// segments from the wavelength (m), no more than the radius allows.
std::vector<WireSegmentation> ChooseSegmentation(const EngineGeometry& geometry, double wavelength,
                                                 int basisFunctions);

}  // namespace beamlab
