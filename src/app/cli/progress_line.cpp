#include "app/cli/progress_line.hpp"

#include <cmath>

#include "design/numbers.hpp"

namespace beamlab {

namespace {

constexpr auto kRedrawInterval = std::chrono::milliseconds(250);
constexpr const char* kClearToEnd = "\033[K";

}  // namespace

std::string ProgressText(const OptimizeProgress& progress, double evaluationsPerSecond) {
  return "evaluations " + std::to_string(progress.evaluations) + "   " +
         std::to_string(std::lround(evaluationsPerSecond)) + "/s   best" + FormatPicture(progress.best.goal, "####.##") +
         "   " + (progress.best.met.All() ? "limits met" : "limits not met");
}

ProgressLine::ProgressLine(std::ostream& err, bool shown)
    : err_(err), shown_(shown), start_(Clock::now()), lastDrawn_(start_) {}

void ProgressLine::Update(const OptimizeProgress& progress) {
  if (!shown_) return;
  const Clock::time_point now = Clock::now();
  if (now - lastDrawn_ < kRedrawInterval) return;
  lastDrawn_ = now;
  const double seconds = std::chrono::duration<double>(now - start_).count();
  err_ << '\r' << ProgressText(progress, progress.evaluations / seconds) << kClearToEnd << std::flush;
  drawn_ = true;
}

void ProgressLine::Finish() {
  if (drawn_) err_ << '\r' << kClearToEnd << std::flush;
}

}  // namespace beamlab
