// The moment method's matrix block between two distinct, well-separated elements by Gauss
// quadrature of the closed-form PWS field: far cheaper than the closed-form reaction and as
// exact where the field is smooth along a segment.
#pragma once

#include <array>
#include <vector>

#include "engine/complex_math.hpp"
#include "engine/moment_method_segments.hpp"

namespace beamlab {

// The quadrature needs elements at least this many segments apart.
inline constexpr double kQuadratureDistanceSegments = 4;
inline constexpr int kQuadraturePoints = 3;

// The reaction of element j's PWS dipole at q segments from its centre (q = -(m-1)..m-1)
// on element i's dipole at p segments from its centre (p = 0..m-1), for filaments `distance`
// apart at wavenumber k: Reaction(p, q) as PwsMutualImpedance gives it.
class PwsBlockQuadrature {
 public:
  PwsBlockQuadrature(const WireSegmentation& test, const WireSegmentation& source, double distance, double k);
  Complex Reaction(int p, int q) const;

 private:
  // The source dipole q's field, up to its constant factor, at Gauss point `point` of test
  // piece `piece` (-1..m-1: the piece from piece x d to (piece + 1) x d).
  Complex Field(int piece, int point, int q) const;

  int testHalf_;
  int sourceHalf_;
  double centreWeight_;  // -2 cos(k ds)
  Complex scale_;        // j 30 x half the segment / (sin(k dt) sin(k ds))
  std::array<double, kQuadraturePoints> rising_{};   // Gauss weight x sin(k x), x from the piece's start
  std::array<double, kQuadraturePoints> falling_{};  // Gauss weight x sin(k (d - x))
  std::vector<Complex> green_;  // exp(-jkR) / R, [piece + 1][point][source node + m]
};

}  // namespace beamlab
