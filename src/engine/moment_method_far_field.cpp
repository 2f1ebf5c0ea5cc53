#include "engine/moment_method_far_field.hpp"

#include <cmath>

namespace beamlab {

namespace {

// The integral of cos(a z) exp(j b z) over -h..h for mode m of wavenumber a, h = (2m - 1) pi / 2a:
// 2 a (-1)^(m+1) cos(b h) / (a^2 - b^2), which is h where b meets a.
double ModeIntegral(int m, double h, double b) {
  const double a = ModeWavenumber(m, h);
  if (std::fabs(a - b) < 1e-9 * a) return h;
  const double sign = m % 2 == 1 ? 2 : -2;
  return sign * a * std::cos(b * h) / (a * a - b * b);
}

}  // namespace

ElementFields MomentMethodFields(const std::vector<ElementModes>& modes, const ModeCurrents& currents, double k) {
  return [&modes, &currents, k](int i, double cosTheta, double sinTheta) {
    const ElementModes& element = modes[static_cast<size_t>(i)];
    const std::vector<Complex>& amplitudes = currents[static_cast<size_t>(i)];
    // In the E-plane the direction has the component sin(theta) along the elements.
    const double along = k * std::fabs(sinTheta);
    Complex sum = 0;
    for (int m = 1; m <= element.count; ++m) {
      sum += amplitudes[static_cast<size_t>(m - 1)] * ModeIntegral(m, element.halfLength, along);
    }
    return ElementField{sum.real(), sum.imag(), k / 2 * cosTheta};
  };
}

}  // namespace beamlab
