#include "engine/complex_math.hpp"

#include <cmath>
#include <numbers>

namespace beamlab {

Complex ComplexSqrt(Complex z) {
  double halfArgument = 0;
  if (z.real() > 0) {
    halfArgument = 0.5 * std::atan(z.imag() / z.real());
  } else if (z.imag() == 0) {
    // A negative real number (either sign of zero imaginary part) roots to +j.
    halfArgument = z.real() < 0 ? std::numbers::pi / 2 : 0;
  } else {
    halfArgument = 0.5 * std::atan2(z.imag(), z.real());
  }
  const double root = std::sqrt(Magnitude(z));
  return {root * std::cos(halfArgument), root * std::sin(halfArgument)};
}

}  // namespace beamlab
