// The sine and cosine integrals Si(x) and Ci(x) for x > 0, as the self impedance needs them.
#pragma once

namespace beamlab {

struct SineCosineIntegrals {
  double si;
  double ci;
};

// Power series below 1, the rational approximations of Abramowitz and Stegun 5.2.38/39 from 1 up.
SineCosineIntegrals SiCi(double x);

}  // namespace beamlab
