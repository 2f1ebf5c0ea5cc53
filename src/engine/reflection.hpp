// The reflection coefficient of a feed point on a line: what the Touchstone file, the Smith
// chart and the VSWR against a line are drawn from.
#pragma once

#include "engine/complex_math.hpp"

namespace beamlab {

// (z - z0) / (z + z0) for an impedance z on a line of z0 ohms.
inline Complex ReflectionCoefficient(Complex z, double z0) {
  // (a + jx) / (c + jx) with a = r - z0, c = r + z0.
  const double a = z.real() - z0;
  const double c = z.real() + z0;
  const double x = z.imag();
  const double denominator = c * c + x * x;
  return {(a * c + x * x) / denominator, (x * c - a * x) / denominator};
}

}  // namespace beamlab
