#include "operations/band_threads.hpp"

#include <algorithm>
#include <array>
#include <chrono>
#include <thread>

namespace beamlab {

namespace {

// The two ways take turns over a few spans, each of at least this many analyses and this
// long, after one analysis each to warm up, so that a busy moment elsewhere on the machine
// falls on both alike.
constexpr int kTimedSpans = 3;
constexpr int kLeastTimedAnalyses = 3;
constexpr std::chrono::microseconds kLeastTimedSpan{2000};
// Threads are taken only for a clear gain: in every span they must take at most this share
// of the quickest span of one thread.
constexpr double kWorthwhileShare = 0.8;
// A search analyses a new design every time, and an engine may keep what it worked out for
// the last one: the spans alternate between the design and one whose reflector is this much
// longer.
constexpr double kNudge = 1e-4;

// Seconds per analysis with `analyzer` over one span, the designs taken in turns.
double TimePerAnalysis(BandAnalyzer& analyzer, const std::array<EngineGeometry, 2>& designs) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point start = Clock::now();
  int analyses = 0;
  Clock::duration spent{};
  while (analyses < kLeastTimedAnalyses || spent < kLeastTimedSpan) {
    analyzer.Analyze(designs[static_cast<size_t>(analyses % 2)]);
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
  BandAnalyzer shared(model, plan, reference, maxElements, cores);
  one.Analyze(geometry);
  if (shared.ThreadCount() == 1) return 1;
  std::array<EngineGeometry, 2> designs{geometry, geometry};
  designs[1].halfLength[1] *= 1 + kNudge;
  shared.Analyze(geometry);
  double alone = 0;
  double sharedSlowest = 0;
  for (int span = 0; span < kTimedSpans; ++span) {
    const double once = TimePerAnalysis(one, designs);
    alone = span == 0 ? once : std::min(alone, once);
    sharedSlowest = std::max(sharedSlowest, TimePerAnalysis(shared, designs));
  }
  return sharedSlowest <= kWorthwhileShare * alone ? shared.ThreadCount() : 1;
}

}  // namespace beamlab
