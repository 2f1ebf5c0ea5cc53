// The optimizer's progress on a terminal: one line on standard error, redrawn a few times a
// second, with the evaluations, their rate, the best score and whether the limits are met.
#pragma once

#include <chrono>
#include <ostream>
#include <string>

#include "operations/optimize_search.hpp"

namespace beamlab {

// "evaluations 1234   5678/s   best 17.23   limits met"
std::string ProgressText(const OptimizeProgress& progress, double evaluationsPerSecond);

class ProgressLine {
 public:
  // Draws nothing unless `shown` (standard error is a terminal).
  ProgressLine(std::ostream& err, bool shown);

  void Update(const OptimizeProgress& progress);
  // Clears the line, so that what follows starts on a blank line.
  void Finish();

 private:
  using Clock = std::chrono::steady_clock;
  std::ostream& err_;
  bool shown_;
  bool drawn_ = false;
  Clock::time_point start_;
  Clock::time_point lastDrawn_;
};

}  // namespace beamlab
