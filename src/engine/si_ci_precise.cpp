#include "engine/si_ci_precise.hpp"

#include <cmath>
#include <complex>
#include <numbers>

namespace beamlab {

namespace {

constexpr double kSeriesLimit = 4;
constexpr double kRelativeTolerance = 1e-15;
constexpr int kMaxTerms = 200;
// Stands in for a zero denominator in the Lentz recurrences.
constexpr double kTiny = 1e-300;

SineCosineIntegrals BySeries(double x) {
  // Si = sum (-1)^k x^(2k+1) / ((2k+1) (2k+1)!), Ci = gamma + ln x + sum (-1)^k x^(2k) / (2k (2k)!).
  double si = 0;
  double ci = 0;
  double power = x;  // (-1)^k x^n / n!, n = 1, 2, 3, ...
  for (int n = 1; n < kMaxTerms; ++n) {
    const double term = power / n;
    if (n % 2 == 1) {
      si += term;
    } else {
      ci += term;
    }
    if (std::fabs(term) < kRelativeTolerance * std::fabs(n % 2 == 1 ? si : ci) && n > 2) break;
    power *= x / (n + 1);
    if (n % 2 == 1) power = -power;
  }
  return {si, std::numbers::egamma + std::log(x) + ci};
}

// 1 / z for z = (re, im), written out: the library's complex division guards against
// overflow and infinities that cannot occur here, at several times the cost.
std::complex<double> Reciprocal(std::complex<double> z) {
  const double scale = 1 / (z.real() * z.real() + z.imag() * z.imag());
  return {z.real() * scale, -z.imag() * scale};
}

SineCosineIntegrals ByContinuedFraction(double x) {
  using C = std::complex<double>;
  // E1(z) = exp(-z) / (z + 1 - 1 / (z + 3 - 4 / (z + 5 - ...))), z = jx.
  C b{1, x};
  C c{1 / kTiny, 0};
  C d = Reciprocal(b);
  C h = d;
  for (int i = 1; i < kMaxTerms; ++i) {
    const double a = -static_cast<double>(i) * i;
    b += 2.0;
    d = Reciprocal(a * d + b);
    c = b + a * Reciprocal(c);
    const C step = c * d;
    h *= step;
    if (std::fabs(step.real() - 1) + std::fabs(step.imag()) < kRelativeTolerance) break;
  }
  const C e1 = h * C{std::cos(x), -std::sin(x)};
  return {std::numbers::pi / 2 + e1.imag(), -e1.real()};
}

}  // namespace

SineCosineIntegrals PreciseSiCi(double x) { return x <= kSeriesLimit ? BySeries(x) : ByContinuedFraction(x); }

}  // namespace beamlab
