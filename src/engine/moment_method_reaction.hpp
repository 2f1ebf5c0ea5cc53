// The moment method's matrix blocks: Galerkin reactions between the modes of two parallel
// elements, with the thin-wire kernel exp(-jkR) / R (R from the axis of one element to the
// surface of the other, or between axes).
//   Z_mn = j 30 / k x (k^2 <f_m, K f_n> - <f_m', K f_n'>)   ohms,
// the double integrals over both elements' lengths.
#pragma once

#include <Eigen/Dense>
#include <vector>

#include "engine/moment_method_modes.hpp"

namespace beamlab {

// The block of one element with itself, `radius` m, at wavenumber k (rad/m): each
// double integral is a single one over the distance u between the points, whose weight
// (the correlation of two modes) has a closed form; the kernel's peak at u = 0 is taken
// out by the substitution u = a sinh(s).
Eigen::MatrixXcd SelfReaction(const ElementModes& modes, double radius, double k, int refinement = 1);

// An element's Gauss points on 0..h, with each mode's value and slope (up to sign) there,
// weighted: value(p, m) = w_p cos(a_m z_p), slope(p, m) = w_p a_m sin(a_m z_p). `refinement`
// multiplies the number of points (for checks of the rule); there are at least `atLeast`.
struct ElementQuadrature {
  explicit ElementQuadrature(const ElementModes& modes, int refinement = 1, int atLeast = 0);
  ElementModes modes;
  int refinement;
  int points;
  std::vector<double> z;
  Eigen::MatrixXd value;
  Eigen::MatrixXd slope;
};

// The block of two elements `distance` m apart: test rows, source columns, by a product
// Gauss rule over both halves of each element; for close elements the source's integral at
// each test point takes out the kernel's peak.
Eigen::MatrixXcd MutualReaction(const ElementQuadrature& test, const ElementQuadrature& source, double distance,
                                double k);
// The product rule itself, with the points given.
Eigen::MatrixXcd ProductReaction(const ElementQuadrature& test, const ElementQuadrature& source, double distance,
                                 double k);
Eigen::MatrixXcd MutualReaction(const ElementModes& test, const ElementModes& source, double distance, double k,
                                int refinement = 1);

}  // namespace beamlab
