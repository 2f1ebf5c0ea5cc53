#include "engine/pws_impedance.hpp"

#include <array>
#include <cmath>

#include "engine/si_ci_precise.hpp"

namespace beamlab {

namespace {

// Free-space wave impedance over 4 pi, ohms.
constexpr double kImpedanceOver4Pi = 29.9792458;

// K(x) = Ci(x) - j Si(x), whose derivative is exp(-jx) / x.
Complex ExponentialIntegralK(double x) {
  const SineCosineIntegrals integrals = PreciseSiCi(x);
  return {integrals.ci, -integrals.si};
}

// At test point z, for source point s on a filament `distance` away, t = z - s and
// R = sqrt(distance^2 + t^2): K(k (R + t)) and K(k (R - t)), each sum formed without cancellation.
struct EndValues {
  Complex plus;
  Complex minus;
};

EndValues EndValuesAt(double t, double distance, double k) {
  const double r = std::sqrt(distance * distance + t * t);
  const double square = distance * distance;
  const double plus = t >= 0 ? r + t : square / (r - t);
  const double minus = t >= 0 ? square / (r + t) : r - t;
  return {ExponentialIntegralK(k * plus), ExponentialIntegralK(k * minus)};
}

// Integral over a..b of sin(k (z - s) + alpha) exp(-jkR) / R dz, from the end values at a and b:
// the substitutions u = R + t and v = R - t turn dz / R into du / u and -dv / v.
Complex SineWeightedIntegral(const EndValues& a, const EndValues& b, double alpha) {
  const Complex rising{std::cos(alpha), std::sin(alpha)};
  const Complex falling{std::cos(alpha), -std::sin(alpha)};
  const Complex sum = -rising * (b.minus - a.minus) - falling * (b.plus - a.plus);
  return sum / Complex{0, 2};
}

}  // namespace

Complex PwsMutualImpedance(const PwsDipole& test, const PwsDipole& source, double distance, double k) {
  const double dt = test.segment;
  const double ds = source.segment;
  const std::array<double, 3> testNodes{test.centre - dt, test.centre, test.centre + dt};
  const std::array<double, 3> sourceNodes{source.centre - ds, source.centre, source.centre + ds};
  // The field of a PWS dipole: -j 30 / sin(k d) (G(s-) + G(s+) - 2 cos(k d) G(s0)), G = exp(-jkR) / R.
  const std::array<double, 3> weights{1, -2 * std::cos(k * ds), 1};
  Complex reaction = 0;
  for (size_t n = 0; n < sourceNodes.size(); ++n) {
    const double s = sourceNodes[n];
    std::array<EndValues, 3> ends;
    for (size_t m = 0; m < testNodes.size(); ++m) ends[m] = EndValuesAt(testNodes[m] - s, distance, k);
    // Rising half sin(k (z - a)), falling half sin(k (b - z)) = -sin(k (z - s) - k (b - s)).
    const Complex rising = SineWeightedIntegral(ends[0], ends[1], k * (s - testNodes[0]));
    const Complex falling = -SineWeightedIntegral(ends[1], ends[2], k * (s - testNodes[2]));
    reaction += weights[n] * (rising + falling);
  }
  return Complex{0, kImpedanceOver4Pi} * reaction / (std::sin(k * dt) * std::sin(k * ds));
}

}  // namespace beamlab
