#include "operations/band_threads.hpp"

#include <algorithm>
#include <chrono>
#include <thread>

namespace beamlab {

namespace {

// Each way is timed over at least this many analyses and this long, after one to warm up.
constexpr int kLeastTimedAnalyses = 3;
constexpr std::chrono::microseconds kLeastTimedSpan{2000};

// Seconds per analysis of `geometry` with `analyzer`.
double TimePerAnalysis(BandAnalyzer& analyzer, const EngineGeometry& geometry) {
  using Clock = std::chrono::steady_clock;
  analyzer.Analyze(geometry);
  const Clock::time_point start = Clock::now();
  int analyses = 0;
  Clock::duration spent{};
  while (analyses < kLeastTimedAnalyses || spent < kLeastTimedSpan) {
    analyzer.Analyze(geometry);
    ++analyses;
    spent = Clock::now() - start;
  }
  return std::chrono::duration<double>(spent).count() / analyses;
}

}  // namespace

int FastestBandThreads(const ModelChoice& model, const BandPlan& plan, const VswrReference& reference,
                       int maxElements, const EngineGeometry& geometry) {
  const int cores = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
  BandAnalyzer one(model, plan, reference, maxElements, 1);
  const double alone = TimePerAnalysis(one, geometry);
  BandAnalyzer shared(model, plan, reference, maxElements, cores);
  if (shared.ThreadCount() == 1) return 1;
  return TimePerAnalysis(shared, geometry) < alone ? shared.ThreadCount() : 1;
}

}  // namespace beamlab
