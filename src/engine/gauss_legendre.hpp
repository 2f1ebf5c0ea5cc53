// Gauss-Legendre quadrature rules, computed once per order and kept.
#pragma once

#include <vector>

namespace beamlab {

struct QuadratureRule {
  std::vector<double> nodes;    // on -1..1
  std::vector<double> weights;  // summing to 2
};

// The n-point rule (n >= 1). Thread-safe; the reference stays valid for the program's life.
const QuadratureRule& GaussLegendre(int n);

}  // namespace beamlab
