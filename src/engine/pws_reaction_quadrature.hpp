// The moment method's matrix block between two distinct, well-separated elements by Gauss
// quadrature of the closed-form PWS field: far cheaper than the closed-form reaction and as
// exact where the field is smooth along a segment.
#pragma once

#include "engine/complex_math.hpp"
#include "engine/moment_method_segments.hpp"

namespace beamlab {

// The quadrature needs elements at least this many segments apart.
inline constexpr double kQuadratureDistanceSegments = 2;

// The reaction of element j's PWS dipole at q segments from its centre (q = -(m-1)..m-1)
// on element i's dipole at p segments from its centre (p = 0..m-1), for filaments `distance`
// apart at wavenumber k: entry(p, q) as PwsMutualImpedance gives it.
class PwsBlockQuadrature {
 public:
  PwsBlockQuadrature(const WireSegmentation& test, const WireSegmentation& source, double distance, double k);
  Complex Reaction(int p, int q) const;

 private:
  // The field of source dipole q at Gauss point g of test piece `piece` (-1..m-1: the piece
  // from piece x d to (piece + 1) x d).
  Complex Field(int piece, int point, int q) const;

  WireSegmentation test_;
  WireSegmentation source_;
  double k_;
  std::vector<Complex> green_;  // exp(-jkR) / R, [piece + 1][point][source node + m]
};

}  // namespace beamlab
