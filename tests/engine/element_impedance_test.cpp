#include "engine/element_impedance.hpp"

#include <gtest/gtest.h>

#include <numbers>

#include "../common/quoted_value.hpp"
#include "engine/si_ci.hpp"

namespace beamlab {
namespace {

TEST(SiCi, QuotedValuesAtOneComeFromTheRationalBranch) {
  const SineCosineIntegrals atOne = SiCi(1);
  EXPECT_ROUNDS_TO(atOne.si, "0.946083");
  EXPECT_ROUNDS_TO(atOne.ci, "0.337404");
  // The series just below 1 meets the rational branch to within their errors.
  const SineCosineIntegrals below = SiCi(std::nextafter(1.0, 0.0));
  EXPECT_NEAR(below.si, atOne.si, 1e-6);
  EXPECT_NEAR(below.ci, atOne.ci, 1e-5);
}

TEST(SiCi, FollowsTheIntegralsOnBothBranches) {
  // Tabulated Si and Ci; the series carries 0.57722 for Euler's constant, and the rational
  // approximations with these coefficients are good to about 1e-4 at x = 10.
  const struct {
    double x, si, ci, tolerance;
  } cases[] = {
      {0.1, 0.0999444, -1.7278684, 5e-6}, {0.5, 0.4931074, -0.1777841, 5e-6},
      {2, 1.6054130, 0.4229808, 5e-5},    {5, 1.5499312, -0.1900297, 2e-4},
      {10, 1.6583476, -0.0454564, 2e-4},
  };
  for (const auto& c : cases) {
    const SineCosineIntegrals value = SiCi(c.x);
    EXPECT_NEAR(value.si, c.si, c.tolerance) << c.x;
    EXPECT_NEAR(value.ci, c.ci, c.tolerance) << c.x;
  }
}

TEST(EffectiveWavenumber, GrowsWithRadius) {
  // 6.35 mm at 14 MHz: x = 0.000298028, F = 1.0025555, k = 0.2956460 rad/m.
  const double radius = 0.00635;
  const double frequency = 14;
  const double x = radius * frequency / 298.2939;
  EXPECT_ROUNDS_TO(x, "0.000298028");
  EXPECT_ROUNDS_TO(EffectiveWavenumberOf(radius, frequency) * 298.2939 / (6.283185308 * frequency),
                   "1.0025555");
  EXPECT_ROUNDS_TO(EffectiveWavenumberOf(radius, frequency), "0.2956460");
  EXPECT_GT(EffectiveWavenumberOf(0.0127, frequency), EffectiveWavenumberOf(radius, frequency));
}

TEST(SelfImpedance, TubeOfQuotedDimensions) {
  const double k = EffectiveWavenumberOf(0.00635, 14);
  const Complex z = SelfImpedance(5.2, 0.00635, k);
  EXPECT_ROUNDS_TO(z.real(), "68.684");
  EXPECT_ROUNDS_TO(z.imag(), "17.297");
}

TEST(SelfImpedance, HalfWaveDipoleAtTheFreeSpaceWavenumber) {
  // One wavelength as the unit of length: k = 2 pi, h = 1/4, a = 0.001.
  const Complex z = SelfImpedance(0.25, 0.001, 2 * std::numbers::pi);
  EXPECT_ROUNDS_TO(z.real(), "73.13");
  EXPECT_ROUNDS_TO(z.imag(), "42.16");
}

TEST(MutualImpedance, TwoHalfWaveElementsAtTheFreeSpaceWavenumber) {
  const struct {
    double distance;
    const char* r;
    const char* x;
  } cases[] = {{0.5, "-12.57", "-29.99"}, {0.25, "40.90", "-28.17"}, {0.1, "67.52", "7.51"}};
  for (const auto& c : cases) {
    const Complex z = MutualImpedance(0.25, 0.25, c.distance, 2 * std::numbers::pi);
    EXPECT_ROUNDS_TO(z.real(), c.r) << c.distance;
    EXPECT_ROUNDS_TO(z.imag(), c.x) << c.distance;
  }
}

TEST(MutualImpedance, LowerNumberedElementIsIntegratedAlong) {
  const double k = EffectiveWavenumberOf(0.00635, 14);
  const Complex used = MutualImpedance(5.2, 5.0, 2.5, k);
  EXPECT_ROUNDS_TO(used.real(), "58.051");
  EXPECT_ROUNDS_TO(used.imag(), "0.839");
  const Complex swapped = MutualImpedance(5.0, 5.2, 2.5, k);
  EXPECT_ROUNDS_TO(swapped.real(), "58.028");
  EXPECT_ROUNDS_TO(swapped.imag(), "0.220");
}

TEST(MutualImpedance, DistanceEntersByItsSize) {
  const double k = EffectiveWavenumberOf(0.00635, 14);
  EXPECT_EQ(MutualImpedance(5.2, 5.0, -2.5, k), MutualImpedance(5.2, 5.0, 2.5, k));
}

}  // namespace
}  // namespace beamlab
