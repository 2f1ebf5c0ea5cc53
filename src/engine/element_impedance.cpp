#include "engine/element_impedance.hpp"

#include <cmath>

#include "engine/far_field.hpp"
#include "engine/si_ci.hpp"

namespace beamlab {

namespace {

// Speed of light in metres per microsecond as the thickness correction uses it.
constexpr double kModelLightSpeed = 298.2939;
constexpr double kThicknessConstant = static_cast<double>(1.00132f);
constexpr double kThicknessLinear = static_cast<double>(4.21f);
constexpr double kThicknessQuadratic = static_cast<double>(-216.613f);

// Field of element j (half-length hj, wavenumber k) at height z along a parallel element
// at distance d: the real and imaginary parts of the induced-EMF kernel.
struct FieldSums {
  double re;
  double im;
};

FieldSums FieldOfElement(double z, double hj, double d, double k) {
  const double r1 = std::sqrt((hj - z) * (hj - z) + d * d);
  const double r2 = std::sqrt((hj + z) * (hj + z) + d * d);
  const double r0 = std::sqrt(z * z + d * d);
  const double cosKh = std::cos(k * hj);
  const double re = std::cos(k * r1) / r1 + std::cos(k * r2) / r2 - 2 * cosKh * std::cos(k * r0) / r0;
  const double im = -std::sin(k * r1) / r1 - std::sin(k * r2) / r2 + 2 * cosKh * std::sin(k * r0) / r0;
  return {re, im};
}

}  // namespace

double EffectiveWavenumberOf(double radius, double frequency) {
  const double x = radius * frequency / kModelLightSpeed;
  const double factor = kThicknessConstant + kThicknessLinear * x + kThicknessQuadratic * (x * x);
  return kTwoPi * frequency * factor / kModelLightSpeed;
}

Complex SelfImpedance(double halfLength, double radius, double k) {
  const double c = std::cos(k * halfLength);
  const double s = std::sin(k * halfLength);
  const double weights[5] = {1, -4 * c, 2 + 4 * c * c, -4 * c, 1};
  double r = 0;
  double x = 0;
  for (int m = -2; m <= 2; ++m) {
    const double w = weights[m + 2];
    for (int sigma = -1; sigma <= 1; sigma += 2) {
      const double z = m * halfLength;
      double u = std::sqrt(radius * radius + z * z) - sigma * z;
      if (u < radius / 10) {
        // Far along the tube the difference above loses its digits; its series keeps them.
        const double size = std::fabs(z);
        u = radius * radius / (2 * size) - radius * radius * radius * radius / (8 * size * size * size);
      }
      const double theta = k * sigma * z;
      const SineCosineIntegrals integrals = SiCi(k * u);
      const double cosTheta = std::cos(theta);
      const double sinTheta = std::sin(theta);
      r = r + w * (cosTheta * integrals.ci - sinTheta * integrals.si);
      x = x - w * (sinTheta * integrals.ci + cosTheta * integrals.si);
    }
  }
  return {15 * r / (s * s), 15 * x / (s * s)};
}

Complex MutualImpedance(double hi, double hj, double distance, double k) {
  const double d = std::fabs(distance);
  const FieldSums middle = FieldOfElement(hi / 2, hj, d, k);
  const FieldSums centre = FieldOfElement(0, hj, d, k);
  const double sinHalf = std::sin(k * hi / 2);
  const double sinI = std::sin(k * hi);
  const double p = 4 * sinHalf * middle.re + sinI * centre.re;
  const double q = 4 * sinHalf * middle.im + sinI * centre.im;
  const double denominator = sinI * std::sin(k * hj);
  return {-10 * hi * q / denominator, 10 * hi * p / denominator};
}

}  // namespace beamlab
