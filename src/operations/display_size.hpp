// Sizes that follow from the text screen chosen at start-up: the largest design, the
// rows of a sweep and the default sweep increment.
#pragma once

namespace beamlab {

// Rows left for the element table or the sweep table below the menu and title rows.
inline constexpr int kReservedRows = 4;

inline int MaxElementsFor(int screenRows) { return screenRows - kReservedRows; }
inline int MaxStepsFor(int screenRows) { return screenRows - kReservedRows; }

struct DefaultIncrement {
  double step;       // MHz, a single-precision value widened to double
  int defaultSteps;  // steps from the start to the default centre frequency
};

// 20 steps of 0.025 or 0.01 MHz on the tall screens, 10 of 0.05 or 0.02 on 25 rows,
// the larger increments above 25 MHz.
DefaultIncrement DefaultIncrementFor(double frequency, int screenRows);

}  // namespace beamlab
