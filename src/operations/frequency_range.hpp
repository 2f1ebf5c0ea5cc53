// The frequencies BEAMLAB analyses: from .001 to 100000 MHz, beyond which no antenna is
// designed, for every step of a sweep as for a single frequency.
#pragma once

namespace beamlab {

inline constexpr double kLowestFrequency = 0.001;
inline constexpr double kHighestFrequency = 100000;

// Whether `frequency` (MHz) lies in the range.
bool FrequencyInRange(double frequency);

// Whether every step of a sweep of `steps` steps from `start` by `step` (negative: downwards)
// lies in the range.
bool SweepInRange(double start, double step, int steps);

}  // namespace beamlab
