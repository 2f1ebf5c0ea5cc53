// The tables a frequency sweep fills and the VSWR stage completes: per step the frequency,
// feed-point impedance, gain, front-to-back, VSWR and the impedance as shown.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace beamlab {

// Rows of `impedance`.
inline constexpr int kSweepFrequencyRow = 1;
inline constexpr int kSweepResistanceRow = 2;
inline constexpr int kSweepReactanceRow = 3;
inline constexpr int kSweepParallelResistanceRow = 4;  // with the scaled shunt across the feed
inline constexpr int kSweepParallelReactanceRow = 5;
// Rows of `gain` (row 1 is the frequency as in `impedance`).
inline constexpr int kSweepGainRow = 2;
inline constexpr int kSweepFrontToBackRow = 3;
inline constexpr int kSweepVswrRow = 4;

// Sized once for the display; row 0 and step 0 exist and hold nothing.
struct SweepTables {
  explicit SweepTables(int maxSteps = 46);

  int maxSteps;
  std::array<std::vector<double>, 6> impedance;  // [row 1..5][step 0..maxSteps]
  std::array<std::vector<double>, 5> gain;       // [row 1..4][step 0..maxSteps]
  std::vector<std::string> impedanceText;        // [step], e.g. " 38.58-j46.59"
  int stepCount;                                 // rows of the table; maxSteps until a sweep stops early
  int centerStep = 0;                            // step of the centre VSWR frequency; 0 = none
  double normalizedResistance = 0;               // ohms, left by the VSWR stage
};

}  // namespace beamlab
