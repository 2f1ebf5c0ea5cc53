/*
 * Tests a sweep by its two ends, since evenly spaced steps between them cannot leave the range.
 */
#include "operations/frequency_range.hpp"

#include <algorithm>

namespace beamlab {

bool FrequencyInRange(double frequency) { return frequency >= kLowestFrequency && frequency <= kHighestFrequency; }

bool SweepInRange(double start, double step, int steps) {
  // With zero steps, last equals start.
  const double last = start + std::max(steps - 1, 0) * step;
  return FrequencyInRange(start) && FrequencyInRange(last);
}

}  // namespace beamlab
