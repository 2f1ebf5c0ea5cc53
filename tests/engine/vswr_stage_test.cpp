#include "engine/vswr_stage.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "../common/quoted_value.hpp"
#include "engine/complex_math.hpp"
#include "engine/engine.hpp"

namespace beamlab {
namespace {

struct Step {
  double frequency, r, x;
};

SweepTables TableOf(std::initializer_list<Step> steps, int centre) {
  SweepTables tables(46);
  int k = 0;
  for (const Step& step : steps) {
    ++k;
    tables.impedance[kSweepFrequencyRow][k] = step.frequency;
    tables.impedance[kSweepResistanceRow][k] = step.r;
    tables.impedance[kSweepReactanceRow][k] = step.x;
  }
  tables.stepCount = k;
  tables.centerStep = centre;
  return tables;
}

// R + jX with the shunt reactance jXs across it.
Complex Shunted(double r, double x, double xs) {
  return Complex{r, x} * Complex{0, xs} / (Complex{r, x} + Complex{0, xs});
}

// The VSWR of `z` against the resistance `r0`, from the reflection coefficient (z - r0) / (z + r0).
double VswrAgainst(Complex z, double r0) {
  const double gamma = std::abs((z - r0) / (z + r0));
  return (1 + gamma) / (1 - gamma);
}

TEST(VswrStage, MatchesAtTheCentreAndRescalesTheShunt) {
  SweepTables tables = TableOf({{14.0, 30, -60}, {14.1, 38.58, -46.59}, {14.2, 40, -40}}, 2);
  const VswrMatch match = VswrStage(tables);
  EXPECT_ROUNDS_TO(match.normalizedResistance, "94.843");
  EXPECT_EQ(tables.normalizedResistance, match.normalizedResistance);
  EXPECT_TRUE(match.shuntNeeded);
  EXPECT_ROUNDS_TO(match.matchingReactance, "78.537");
  // By hand: Rr = |Z0|^2 / R0 and Xm = -|Z0|^2 / X0, the shunt that leaves Z0 || jXm = Rr.
  const double centre = 38.58 * 38.58 + 46.59 * 46.59;
  EXPECT_ROUNDS_TO(centre / 38.58, "94.843");
  EXPECT_NEAR(match.matchingReactance, -centre / -46.59, 1e-9);
  EXPECT_NEAR(std::abs(Shunted(38.58, -46.59, -centre / -46.59) - centre / 38.58), 0, 1e-9);

  const struct {
    int k;
    const char* rp;
    const char* xp;
    const char* vswr;
  } rows[] = {{1, "148.41", "-15.38", "1.59"}, {2, "94.843", "0", "1.00"}, {3, "79.99", "0.92", "1.19"}};
  for (const auto& row : rows) {
    EXPECT_ROUNDS_TO(tables.impedance[kSweepParallelResistanceRow][row.k], row.rp) << row.k;
    EXPECT_ROUNDS_TO(tables.impedance[kSweepParallelReactanceRow][row.k], row.xp) << row.k;
    EXPECT_ROUNDS_TO(tables.gain[kSweepVswrRow][row.k], row.vswr) << row.k;
    // By hand: the shunt scaled by the frequency ratio, the parallel combination, its VSWR against Rr.
    const double ratio = row.k == 1 ? 14.1 / 14.0 : row.k == 3 ? 14.2 / 14.1 : 1;
    const double r = tables.impedance[kSweepResistanceRow][row.k];
    const double x = tables.impedance[kSweepReactanceRow][row.k];
    const Complex parallel = Shunted(r, x, -centre / -46.59 * ratio);
    EXPECT_ROUNDS_TO(parallel.real(), row.rp) << row.k;
    EXPECT_ROUNDS_TO(parallel.imag(), row.xp) << row.k;
    EXPECT_ROUNDS_TO(VswrAgainst(parallel, centre / 38.58), row.vswr) << row.k;
  }
  EXPECT_EQ(tables.gain[kSweepVswrRow][2], 1);
  EXPECT_NEAR(tables.impedance[kSweepParallelReactanceRow][2], 0, 1e-12);
}

TEST(VswrStage, ShuntGrowsAwayFromACentreAtEitherEnd) {
  // With the centre first every other step scales by fk / fc; with it last by fc / fk.
  // Either way the shunt seen by step k equals Xm x (larger / smaller frequency).
  for (int centre : {1, 3}) {
    SweepTables tables = TableOf({{14.0, 30, -60}, {14.1, 38.58, -46.59}, {14.2, 40, -40}}, centre);
    const VswrMatch match = VswrStage(tables);
    const double fc = tables.impedance[kSweepFrequencyRow][centre];
    for (int k = 1; k <= 3; ++k) {
      const double fk = tables.impedance[kSweepFrequencyRow][k];
      const double xs = match.matchingReactance * std::max(fk, fc) / std::min(fk, fc);
      const double r = tables.impedance[kSweepResistanceRow][k];
      const double x = tables.impedance[kSweepReactanceRow][k];
      const Complex expected = Shunted(r, x, xs);
      EXPECT_NEAR(tables.impedance[kSweepParallelResistanceRow][k], expected.real(), 1e-9) << centre << k;
      EXPECT_NEAR(tables.impedance[kSweepParallelReactanceRow][k], expected.imag(), 1e-9) << centre << k;
    }
    EXPECT_EQ(tables.gain[kSweepVswrRow][centre], 1);
  }
}

TEST(VswrStage, ADownwardSweepGivesEachFrequencyTheSameVswr) {
  SweepTables up = TableOf({{14.0, 30, -60}, {14.1, 38.58, -46.59}, {14.2, 40, -40}}, 2);
  SweepTables down = TableOf({{14.2, 40, -40}, {14.1, 38.58, -46.59}, {14.0, 30, -60}}, 2);
  VswrStage(up);
  VswrStage(down);
  for (int k = 1; k <= 3; ++k) {
    EXPECT_DOUBLE_EQ(down.gain[kSweepVswrRow][k], up.gain[kSweepVswrRow][4 - k]) << k;
    EXPECT_DOUBLE_EQ(down.impedance[kSweepParallelReactanceRow][k], up.impedance[kSweepParallelReactanceRow][4 - k]);
  }
}

TEST(VswrStage, ZeroCentreReactanceNeedsNoShunt) {
  SweepTables tables = TableOf({{14.0, 30, -60}, {14.1, 50, 0}, {14.2, 40, 20}}, 2);
  const VswrMatch match = VswrStage(tables);
  EXPECT_FALSE(match.shuntNeeded);
  EXPECT_EQ(match.normalizedResistance, 50);
  for (int k = 1; k <= 3; ++k) {
    EXPECT_EQ(tables.impedance[kSweepParallelResistanceRow][k], tables.impedance[kSweepResistanceRow][k]);
    EXPECT_EQ(tables.impedance[kSweepParallelReactanceRow][k], tables.impedance[kSweepReactanceRow][k]);
  }
  // 30 - j60 against 50 ohms.
  EXPECT_NEAR(tables.gain[kSweepVswrRow][1], VswrAgainst({30, -60}, 50), 1e-12);
  EXPECT_EQ(tables.gain[kSweepVswrRow][2], 1);
}

TEST(VswrStage, RefusesWhatCannotBeMatched) {
  SweepTables noResistance = TableOf({{14.0, 0, -60}}, 1);
  EXPECT_THROW(VswrStage(noResistance), EngineFault);
  SweepTables reactiveStep = TableOf({{14.0, 0, -60}, {14.1, 38.58, -46.59}}, 2);
  EXPECT_THROW(VswrStage(reactiveStep), EngineFault);
  SweepTables noCentre = TableOf({{14.0, 30, -60}}, 0);
  EXPECT_THROW(VswrStage(noCentre), EngineFault);
}

}  // namespace
}  // namespace beamlab
