#include "engine/pws_reaction_quadrature.hpp"

#include <array>
#include <cmath>

namespace beamlab {

namespace {

constexpr double kImpedanceOver4Pi = 29.9792458;
// Four-point Gauss-Legendre on -1..1.
constexpr std::array<double, 4> kNodes{-0.8611363115940526, -0.3399810435848563, 0.3399810435848563,
                                       0.8611363115940526};
constexpr std::array<double, 4> kWeights{0.3478548451374538, 0.6521451548625461, 0.6521451548625461,
                                         0.3478548451374538};
constexpr int kPoints = static_cast<int>(kNodes.size());

}  // namespace

PwsBlockQuadrature::PwsBlockQuadrature(const WireSegmentation& test, const WireSegmentation& source,
                                       double distance, double k)
    : test_(test), source_(source), k_(k) {
  const int pieces = test.halfSegments + 1;
  const int nodes = 2 * source.halfSegments + 1;
  green_.resize(static_cast<size_t>(pieces * kPoints * nodes));
  for (int piece = -1; piece < test.halfSegments; ++piece) {
    for (int g = 0; g < kPoints; ++g) {
      const double z = (piece + 0.5 + 0.5 * kNodes[static_cast<size_t>(g)]) * test.segment;
      for (int node = -source.halfSegments; node <= source.halfSegments; ++node) {
        const double t = z - node * source.segment;
        const double r = std::sqrt(distance * distance + t * t);
        green_[static_cast<size_t>(((piece + 1) * kPoints + g) * nodes + node + source.halfSegments)] =
            Complex{std::cos(k * r), -std::sin(k * r)} / r;
      }
    }
  }
}

Complex PwsBlockQuadrature::Field(int piece, int point, int q) const {
  const int nodes = 2 * source_.halfSegments + 1;
  const Complex* row = &green_[static_cast<size_t>(((piece + 1) * kPoints + point) * nodes + source_.halfSegments)];
  return row[q - 1] + row[q + 1] - 2 * std::cos(k_ * source_.segment) * row[q];
}

Complex PwsBlockQuadrature::Reaction(int p, int q) const {
  const double d = test_.segment;
  const double sinKd = std::sin(k_ * d);
  Complex sum = 0;
  // Rising piece p - 1 (sin(k (z - (p - 1) d))), falling piece p (sin(k ((p + 1) d - z))).
  for (int g = 0; g < kPoints; ++g) {
    const double x = 0.5 * (1 + kNodes[static_cast<size_t>(g)]) * d;  // from the piece's start
    const double w = kWeights[static_cast<size_t>(g)];
    sum += w * std::sin(k_ * x) * Field(p - 1, g, q);
    sum += w * std::sin(k_ * (d - x)) * Field(p, g, q);
  }
  // -integral of f E_z, E_z = -j 30 / sin(k ds) (...), the Gauss weights over half a segment.
  return Complex{0, kImpedanceOver4Pi} * sum * (0.5 * d) / (sinKd * std::sin(k_ * source_.segment));
}

}  // namespace beamlab
