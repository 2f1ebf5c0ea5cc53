#include "engine/moment_method_reaction.hpp"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

#include "engine/gauss_legendre.hpp"
#include "engine/unit_phasor.hpp"

namespace beamlab {

namespace {

using Complex = std::complex<double>;

// Free-space wave impedance over 4 pi, ohms.
constexpr double kImpedanceOver4Pi = 29.9792458;
// Points of each panel of the self term's integral, and the panels' longest span in the
// substituted variable s.
constexpr int kPanelPoints = 8;
constexpr double kLongestSinhPanel = 1;
// Gauss points per element half for the mutual term: three for every two modes, and more.
constexpr int kPointsPerMode = 3;
constexpr int kExtraPoints = 2;
// Elements closer than this fraction of the longer half-length are close: the product rule
// would need too many points for the kernel's peak. Farther, the rule has at least this many
// points per half-length over the distance.
constexpr double kCloseDistance = 0.25;
constexpr double kPointsPerDistance = 12;

Complex Kernel(double r, double k) { return UnitPhasor(-k * r) * (1 / r); }

// The kernel moments of the self term over u in 0..2h, for every mode m:
// sine = int K sin(a_m u), cosine = int K cos(a_m u), distanceCosine = int K u cos(a_m u).
struct KernelMoments {
  Eigen::VectorXcd sine;
  Eigen::VectorXcd cosine;
  Eigen::VectorXcd distanceCosine;
};

void AddMomentPoint(const ElementModes& modes, double u, Complex weight, KernelMoments& moments) {
  // cos and sin of (2m - 1) a_1 u by rotation: e^{j a_1 u} times e^{j 2 a_1 u} per mode.
  const double a1 = ModeWavenumber(1, modes.halfLength);
  const Complex step = UnitPhasor(2 * a1 * u);
  Complex mode = UnitPhasor(a1 * u);
  for (int m = 0; m < modes.count; ++m) {
    moments.sine(m) += weight * mode.imag();
    moments.cosine(m) += weight * mode.real();
    moments.distanceCosine(m) += weight * (u * mode.real());
    mode *= step;
  }
}

KernelMoments SelfMoments(const ElementModes& modes, double radius, double k, int refinement) {
  const int n = modes.count;
  KernelMoments moments{Eigen::VectorXcd::Zero(n), Eigen::VectorXcd::Zero(n), Eigen::VectorXcd::Zero(n)};
  const QuadratureRule& rule = GaussLegendre(kPanelPoints * refinement);
  const double end = 2 * modes.halfLength;
  // Panels no longer than half the finest mode's period or a quarter wavelength.
  const double panel = std::min(FinestHalfPeriod(modes), std::numbers::pi / (2 * k));
  // Near u = 0: u = a sinh(s), K du = exp(-jkR) ds.
  const double near = std::min(end, panel);
  const double sEnd = std::asinh(near / radius);
  const int sinhPanels = static_cast<int>(std::ceil(sEnd / kLongestSinhPanel));
  for (int p = 0; p < sinhPanels; ++p) {
    const double s0 = sEnd * p / sinhPanels;
    const double half = sEnd / sinhPanels / 2;
    for (size_t g = 0; g < rule.nodes.size(); ++g) {
      const double u = radius * std::sinh(s0 + half * (1 + rule.nodes[g]));
      const double r = std::sqrt(u * u + radius * radius);
      AddMomentPoint(modes, u, half * rule.weights[g] * UnitPhasor(-k * r), moments);
    }
  }
  const int plainPanels = static_cast<int>(std::ceil((end - near) / panel - 1e-9));
  for (int p = 0; p < plainPanels; ++p) {
    const double u0 = near + (end - near) * p / plainPanels;
    const double half = (end - near) / plainPanels / 2;
    for (size_t g = 0; g < rule.nodes.size(); ++g) {
      const double u = u0 + half * (1 + rule.nodes[g]);
      AddMomentPoint(modes, u, half * rule.weights[g] * Kernel(std::sqrt(u * u + radius * radius), k), moments);
    }
  }
  return moments;
}

// Quadrature points of a line from `centre` in `direction` (+1 or -1), at distances `from` to
// `to`: within `panel` of the centre the substitution t = scale sinh(s) grades them towards it
// (where a feature of width `scale` lies), beyond it plain panels no longer than `panel`.
void AddGradedPoints(double centre, double direction, double from, double to, double scale, double panel,
                     const QuadratureRule& rule, std::vector<double>& at, std::vector<double>& weights) {
  const double nearEnd = std::min(to, std::max(from, panel));
  if (nearEnd > from) {
    const double s0 = std::asinh(from / scale);
    const double s1 = std::asinh(nearEnd / scale);
    const int panels = static_cast<int>(std::ceil((s1 - s0) / kLongestSinhPanel));
    const double half = (s1 - s0) / panels / 2;
    for (int p = 0; p < panels; ++p) {
      for (size_t g = 0; g < rule.nodes.size(); ++g) {
        const double s = s0 + half * (2 * p + 1 + rule.nodes[g]);
        at.push_back(centre + direction * scale * std::sinh(s));
        weights.push_back(half * rule.weights[g] * scale * std::cosh(s));
      }
    }
  }
  if (to > nearEnd) {
    const int panels = static_cast<int>(std::ceil((to - nearEnd) / panel - 1e-9));
    const double half = (to - nearEnd) / panels / 2;
    for (int p = 0; p < panels; ++p) {
      for (size_t g = 0; g < rule.nodes.size(); ++g) {
        at.push_back(centre + direction * (nearEnd + half * (2 * p + 1 + rule.nodes[g])));
        weights.push_back(half * rule.weights[g]);
      }
    }
  }
}

// Points over 0..length graded towards `feature` (in 0..length) on both sides of it.
void AddPointsAbout(double feature, double length, double scale, double panel, const QuadratureRule& rule,
                    std::vector<double>& at, std::vector<double>& weights) {
  AddGradedPoints(feature, -1, 0, feature, scale, panel, rule, at, weights);
  if (feature < length) AddGradedPoints(feature, 1, 0, length - feature, scale, panel, rule, at, weights);
}

double PanelLength(const ElementModes& modes, double k) {
  return std::min(FinestHalfPeriod(modes), std::numbers::pi / (2 * k));
}

// Close elements: at each test point the source's integrals over its whole length, graded
// towards the kernel's peak opposite the point; the test points graded towards the source's
// end, where the field of its end charge changes over the distance.
// Each mode's value and slope (up to sign) at the points, weighted:
// value(p, m) = w_p cos(a_m z_p), slope(p, m) = w_p a_m sin(a_m z_p).
void WeighModes(const ElementModes& modes, const std::vector<double>& at, const std::vector<double>& weights,
                Eigen::MatrixXd& value, Eigen::MatrixXd& slope) {
  const auto points = static_cast<Eigen::Index>(at.size());
  value.resize(points, modes.count);
  slope.resize(points, modes.count);
  for (Eigen::Index p = 0; p < points; ++p) {
    const double z = at[static_cast<size_t>(p)];
    const double w = weights[static_cast<size_t>(p)];
    for (int m = 0; m < modes.count; ++m) {
      const double a = ModeWavenumber(m + 1, modes.halfLength);
      value(p, m) = w * std::cos(a * z);
      slope(p, m) = w * a * std::sin(a * z);
    }
  }
}

int PointsFor(const ElementModes& modes) { return (kPointsPerMode * modes.count + 1) / 2 + kExtraPoints; }

Eigen::MatrixXcd CloseReaction(const ElementModes& test, const ElementModes& source, double distance, double k,
                               int refinement) {
  const QuadratureRule& rule = GaussLegendre(kPanelPoints * refinement);
  const double hs = source.halfLength;
  std::vector<double> testAt;
  std::vector<double> testWeights;
  AddPointsAbout(std::min(test.halfLength, hs), test.halfLength, distance, PanelLength(test, k), rule, testAt,
                 testWeights);
  const auto rows = static_cast<Eigen::Index>(testAt.size());
  Eigen::MatrixXcd potential = Eigen::MatrixXcd::Zero(rows, source.count);
  Eigen::MatrixXcd slopePotential = Eigen::MatrixXcd::Zero(rows, source.count);
  std::vector<double> at;
  std::vector<double> weights;
  for (Eigen::Index p = 0; p < rows; ++p) {
    const double z = testAt[static_cast<size_t>(p)];
    at.clear();
    weights.clear();
    // The source over -h..h about the point opposite z (its end when z lies beyond it).
    AddPointsAbout(std::min(z, hs) + hs, 2 * hs, distance, PanelLength(source, k), rule, at, weights);
    const double b1 = ModeWavenumber(1, hs);
    for (size_t g = 0; g < at.size(); ++g) {
      const double zs = at[g] - hs;
      const Complex weight = weights[g] * Kernel(std::sqrt((z - zs) * (z - zs) + distance * distance), k);
      // cos and sin of (2n - 1) b_1 z' by rotation, as for the self term's moments.
      const Complex step = UnitPhasor(2 * b1 * zs);
      Complex mode = UnitPhasor(b1 * zs);
      for (int n = 0; n < source.count; ++n) {
        potential(p, n) += weight * mode.real();
        slopePotential(p, n) += weight * ((2 * n + 1) * b1 * mode.imag());
        mode *= step;
      }
    }
  }
  Eigen::MatrixXd testValues;
  Eigen::MatrixXd testSlopes;
  WeighModes(test, testAt, testWeights, testValues, testSlopes);
  const Eigen::MatrixXcd values = testValues.transpose().cast<Complex>() * potential;
  const Eigen::MatrixXcd slopes = testSlopes.transpose().cast<Complex>() * slopePotential;
  return (k * k * values - slopes) * Complex{0, 2 * kImpedanceOver4Pi / k};
}

}  // namespace

Eigen::MatrixXcd SelfReaction(const ElementModes& modes, double radius, double k, int refinement) {
  const int n = modes.count;
  const double h = modes.halfLength;
  const KernelMoments moments = SelfMoments(modes, radius, k, refinement);
  Eigen::MatrixXcd z(n, n);
  for (int m = 0; m < n; ++m) {
    const double am = ModeWavenumber(m + 1, h);
    // Same mode: the correlation is (2h - u) cos(a u) +- sin(a u) / a.
    const Complex even = 2 * h * moments.cosine(m) - moments.distanceCosine(m);
    z(m, m) = even * (k * k - am * am) + moments.sine(m) * ((k * k + am * am) / am);
    for (int q = m + 1; q < n; ++q) {
      const double aq = ModeWavenumber(q + 1, h);
      // Different modes: 2 (-1)^(m+q) (a_m sin(a_q u) - a_q sin(a_m u)) / (a_m^2 - a_q^2) for the
      // values, and a_m a_q times 2 (-1)^(m+q) (a_q sin(a_q u) - a_m sin(a_m u)) / (a_m^2 - a_q^2)
      // for the slopes.
      const double sign = (m + q) % 2 == 0 ? 2 : -2;
      const double gap = am * am - aq * aq;
      const Complex values = sign * (am * moments.sine(q) - aq * moments.sine(m)) / gap;
      const Complex slopes = sign * am * aq * (aq * moments.sine(q) - am * moments.sine(m)) / gap;
      z(m, q) = k * k * values - slopes;
      z(q, m) = z(m, q);
    }
  }
  return z * Complex{0, kImpedanceOver4Pi / k};
}

ElementQuadrature::ElementQuadrature(const ElementModes& modes, int refinement, int atLeast)
    : modes(modes), refinement(refinement), points(std::max(atLeast, PointsFor(modes) * refinement)) {
  const QuadratureRule& rule = GaussLegendre(points);
  const double half = modes.halfLength / 2;
  std::vector<double> weights;
  for (size_t p = 0; p < rule.nodes.size(); ++p) {
    z.push_back(half * (1 + rule.nodes[p]));
    weights.push_back(half * rule.weights[p]);
  }
  WeighModes(modes, z, weights, value, slope);
}

Eigen::MatrixXcd MutualReaction(const ElementQuadrature& test, const ElementQuadrature& source, double distance,
                                double k) {
  if (distance < kCloseDistance * std::max(test.modes.halfLength, source.modes.halfLength)) {
    return CloseReaction(test.modes, source.modes, distance, k, test.refinement);
  }
  const auto byDistance = [distance](const ElementQuadrature& element) {
    return static_cast<int>(std::ceil(kPointsPerDistance * element.modes.halfLength / distance)) * element.refinement;
  };
  if (test.points < byDistance(test) || source.points < byDistance(source)) {
    return ProductReaction(ElementQuadrature(test.modes, test.refinement, byDistance(test)),
                           ElementQuadrature(source.modes, source.refinement, byDistance(source)), distance, k);
  }
  return ProductReaction(test, source, distance, k);
}

Eigen::MatrixXcd ProductReaction(const ElementQuadrature& test, const ElementQuadrature& source, double distance,
                                 double k) {
  // Over both halves of each element: G(z - z') + G(z + z') for the values (even),
  // G(z - z') - G(z + z') for the slopes (odd), each counted twice; real and imaginary
  // parts apart, so that every product is of real matrices.
  const int rows = test.points;
  const int columns = source.points;
  Eigen::MatrixXd evenRe(rows, columns), evenIm(rows, columns), oddRe(rows, columns), oddIm(rows, columns);
  const double d2 = distance * distance;
  const double* zt = test.z.data();
  for (int q = 0; q < columns; ++q) {
    const double zs = source.z[static_cast<size_t>(q)];
    double* er = evenRe.col(q).data();
    double* ei = evenIm.col(q).data();
    double* orr = oddRe.col(q).data();
    double* oi = oddIm.col(q).data();
    for (int p = 0; p < rows; ++p) {
      const double apart = std::sqrt((zt[p] - zs) * (zt[p] - zs) + d2);
      const double across = std::sqrt((zt[p] + zs) * (zt[p] + zs) + d2);
      double apartCos, apartSin, acrossCos, acrossSin;
      CosineAndSine(-k * apart, apartCos, apartSin);
      CosineAndSine(-k * across, acrossCos, acrossSin);
      apartCos /= apart;
      apartSin /= apart;
      acrossCos /= across;
      acrossSin /= across;
      er[p] = apartCos + acrossCos;
      ei[p] = apartSin + acrossSin;
      orr[p] = apartCos - acrossCos;
      oi[p] = apartSin - acrossSin;
    }
  }
  const Eigen::MatrixXd re = k * k * (test.value.transpose() * (evenRe * source.value)) -
                             test.slope.transpose() * (oddRe * source.slope);
  const Eigen::MatrixXd im = k * k * (test.value.transpose() * (evenIm * source.value)) -
                             test.slope.transpose() * (oddIm * source.slope);
  // j 60 / k (re + j im)
  const double scale = 2 * kImpedanceOver4Pi / k;
  Eigen::MatrixXcd z(test.modes.count, source.modes.count);
  z.real() = -scale * im;
  z.imag() = scale * re;
  return z;
}

Eigen::MatrixXcd MutualReaction(const ElementModes& test, const ElementModes& source, double distance, double k,
                                int refinement) {
  return MutualReaction(ElementQuadrature(test, refinement), ElementQuadrature(source, refinement), distance, k);
}

}  // namespace beamlab
