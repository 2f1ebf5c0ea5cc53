#include "engine/solver.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "../common/induced_emf.hpp"
#include "../common/quoted_value.hpp"
#include "engine/element_impedance.hpp"
#include "engine/impedances.hpp"

namespace beamlab {
namespace {

Complex Entry(const ImpedanceMatrix& z, int i, int j, int n) {
  const int index = PackedIndex(std::min(i, j), std::max(i, j), n);
  return {z.re[index], z.im[index]};
}

// Cramer's rule on Z I = (0, 1, 0): I2 = (Z11 Z33 - Z13^2) / det Z, and the feed impedance is 1 / I2.
Complex FeedByCramer(const std::function<Complex(int, int)>& z) {
  const Complex det = z(1, 1) * (z(2, 2) * z(3, 3) - z(2, 3) * z(2, 3)) -
                      z(1, 2) * (z(1, 2) * z(3, 3) - z(2, 3) * z(1, 3)) +
                      z(1, 3) * (z(1, 2) * z(2, 3) - z(2, 2) * z(1, 3));
  return det / (z(1, 1) * z(3, 3) - z(1, 3) * z(1, 3));
}

TEST(PackedIndex, UpperTriangleRowByRow) {
  const int n = 5;
  EXPECT_EQ(PackedIndex(1, 1, n), 1);
  EXPECT_EQ(PackedIndex(1, n, n), n);
  EXPECT_EQ(PackedIndex(2, 2, n), n + 1);
  EXPECT_EQ(PackedIndex(n, n, n), n * (n + 1) / 2);
  // Every entry has its own slot, in row order.
  int expected = 1;
  for (int i = 1; i <= n; ++i) {
    for (int j = i; j <= n; ++j) EXPECT_EQ(PackedIndex(i, j, n), expected++) << i << "," << j;
  }
  EXPECT_EQ(static_cast<int>(ImpedanceMatrix(46).re.size()), 46 * 47 / 2 + 1);
}

// The solution satisfies Z I = V for the matrix as computed, and the drive is 1 V on element 2.
TEST(SolveCurrents, SatisfiesTheImpedanceEquations) {
  const EngineGeometry geometry = testing::ThreeElementYagi();
  EngineTables tables(46);
  ComputeImpedances(geometry, testing::kThreeElementFrequency, tables);
  const ImpedanceMatrix z = tables.matrix;
  SolveCurrents(3, tables);
  for (int i = 1; i <= 3; ++i) {
    Complex sum{0, 0};
    for (int j = 1; j <= 3; ++j) sum += Entry(z, i, j, 3) * Complex{tables.currentRe[j], tables.currentIm[j]};
    EXPECT_NEAR(sum.real(), i == 2 ? 1 : 0, 1e-12) << i;
    EXPECT_NEAR(sum.imag(), 0, 1e-12) << i;
  }
}

// The feed impedance by Cramer's rule, on the matrix as computed and on one built from the
// induced-EMF integrals (self impedances exact, mutual ones on four intervals), which differs by
// the Si/Ci approximations' error, below 0.01 ohm.
TEST(SolveCurrents, ThreeElementFeedImpedance) {
  const EngineGeometry geometry = testing::ThreeElementYagi();
  EngineTables tables(46);
  ComputeImpedances(geometry, testing::kThreeElementFrequency, tables);
  const ImpedanceMatrix z = tables.matrix;
  SolveCurrents(3, tables);
  const Complex feed = FeedImpedance(tables);
  EXPECT_ROUNDS_TO(feed.real(), "26.21");
  EXPECT_ROUNDS_TO(feed.imag(), "-2.68");
  const Complex cramer = FeedByCramer([&z](int i, int j) { return Entry(z, i, j, 3); });
  EXPECT_ROUNDS_TO(cramer.real(), "26.21");
  EXPECT_ROUNDS_TO(cramer.imag(), "-2.68");
  const double k = EffectiveWavenumberOf(0.0127, testing::kThreeElementFrequency);
  const Complex integrals = FeedByCramer([&geometry, k](int i, int j) {
    const testing::InducedEmf pair(geometry.halfLength[i], geometry.halfLength[j],
                                   i == j ? geometry.radius[i] : geometry.position[j] - geometry.position[i], k);
    return i == j ? pair.Exact() : pair.ByIntervals(4);
  });
  EXPECT_NEAR(integrals.real(), 26.21, 0.01);
  EXPECT_NEAR(integrals.imag(), -2.68, 0.01);
  EXPECT_DOUBLE_EQ(DrivePower(tables), tables.currentRe[2]);
  EXPECT_DOUBLE_EQ(feed.real(), tables.currentRe[2] / std::norm(Complex{tables.currentRe[2], tables.currentIm[2]}));
}

TEST(SolveCurrents, NegativePivotIsRootedOnTheImaginaryAxis) {
  // Z = [[-4, 0], [0, 1]] factorizes with U11 = j2: the currents still solve Z I = V.
  EngineTables tables(2);
  tables.matrix.re = {0, -4, 0, 1};
  tables.matrix.im = {0, 0, 0, 0};
  SolveCurrents(2, tables);
  EXPECT_NEAR(tables.matrix.re[1], 0, 1e-15);
  EXPECT_DOUBLE_EQ(tables.matrix.im[1], 2);
  EXPECT_NEAR(tables.currentRe[1], 0, 1e-15);
  EXPECT_DOUBLE_EQ(tables.currentRe[2], 1);
}

}  // namespace
}  // namespace beamlab
