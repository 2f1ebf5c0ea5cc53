#include "engine/pws_reaction_quadrature.hpp"

#include <cmath>

namespace beamlab {

namespace {

constexpr double kImpedanceOver4Pi = 29.9792458;
// Three-point Gauss-Legendre on -1..1.
constexpr std::array<double, kQuadraturePoints> kNodes{-0.7745966692414834, 0, 0.7745966692414834};
constexpr std::array<double, kQuadraturePoints> kWeights{0.5555555555555556, 0.8888888888888888,
                                                         0.5555555555555556};

}  // namespace

PwsBlockQuadrature::PwsBlockQuadrature(const WireSegmentation& test, const WireSegmentation& source,
                                       double distance, double k)
    : testHalf_(test.halfSegments),
      sourceHalf_(source.halfSegments),
      centreWeight_(-2 * std::cos(k * source.segment)),
      scale_(Complex{0, kImpedanceOver4Pi} * (0.5 * test.segment) /
             (std::sin(k * test.segment) * std::sin(k * source.segment))) {
  for (size_t g = 0; g < kNodes.size(); ++g) {
    const double x = 0.5 * (1 + kNodes[g]) * test.segment;
    rising_[g] = kWeights[g] * std::sin(k * x);
    falling_[g] = kWeights[g] * std::sin(k * (test.segment - x));
  }
  const int nodes = 2 * sourceHalf_ + 1;
  green_.resize(static_cast<size_t>((testHalf_ + 1) * kQuadraturePoints * nodes));
  size_t index = 0;
  for (int piece = -1; piece < testHalf_; ++piece) {
    for (int g = 0; g < kQuadraturePoints; ++g) {
      const double z = (piece + 0.5 + 0.5 * kNodes[static_cast<size_t>(g)]) * test.segment;
      for (int node = -sourceHalf_; node <= sourceHalf_; ++node) {
        const double t = z - node * source.segment;
        const double r = std::sqrt(distance * distance + t * t);
        green_[index++] = Complex{std::cos(k * r), -std::sin(k * r)} / r;
      }
    }
  }
}

Complex PwsBlockQuadrature::Field(int piece, int point, int q) const {
  const int nodes = 2 * sourceHalf_ + 1;
  const Complex* row = &green_[static_cast<size_t>(((piece + 1) * kQuadraturePoints + point) * nodes + sourceHalf_)];
  return row[q - 1] + row[q + 1] + centreWeight_ * row[q];
}

Complex PwsBlockQuadrature::Reaction(int p, int q) const {
  // The rising piece p - 1 and the falling piece p of test dipole p.
  Complex sum = 0;
  for (int g = 0; g < kQuadraturePoints; ++g) {
    sum += rising_[static_cast<size_t>(g)] * Field(p - 1, g, q) + falling_[static_cast<size_t>(g)] * Field(p, g, q);
  }
  return scale_ * sum;
}

}  // namespace beamlab
