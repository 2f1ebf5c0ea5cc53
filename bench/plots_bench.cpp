#include <benchmark/benchmark.h>

#include <ctime>

#include "bench_designs.hpp"
#include "operations/pattern_run.hpp"
#include "plots/linear_plot.hpp"
#include "plots/plot_page.hpp"
#include "plots/polar_plot.hpp"
#include "graphics/cell_picture.hpp"
#include "graphics/sixel_image.hpp"

namespace beamlab::bench {
namespace {

// The H-plane of `elements` elements, `stack` antennas over ground half a wavelength apart
// from half a wavelength up (one antenna in free space for a stack of 1).
struct BenchPattern {
  explicit BenchPattern(int elements, int stack) : geometry(YagiOf(elements)), engine(elements), results(361) {
    settings.plane = PatternPlane::kH;
    settings.stackCount = stack;
    settings.groundOn = stack > 1;
    for (int j = 1; j <= stack; ++j) settings.stackHeights[j] = 0.5 * j;
  }
  void Compute() { ComputePattern(ModelChoice{}, geometry, kBenchFrequency, settings, engine, results); }

  EngineGeometry geometry;
  PatternSettings settings;
  EngineTables engine;
  PatternResults results;
};

// Drawing the polar page, in every mode.
void BM_PolarPage(benchmark::State& state) {
  BenchPattern pattern(12, 1);
  pattern.Compute();
  GraphicsPage page;
  const int mode = static_cast<int>(state.range(0));
  for (auto _ : state) {
    BeginPage(page, mode);
    DrawPolarPlot(page, PolarPlotHandOver(pattern.settings, pattern.results, mode, 12, "BENCH.INP", " 14.175", {}));
    benchmark::DoNotOptimize(page.Pixels().data());
  }
}
BENCHMARK(BM_PolarPage)->Arg(2)->Arg(9)->Arg(12)->Unit(benchmark::kMicrosecond);

// Drawing the linear page, in the full and the +-30 degree views.
void BM_LinearPage(benchmark::State& state) {
  BenchPattern pattern(12, 1);
  pattern.Compute();
  GraphicsPage page;
  const int scale = static_cast<int>(state.range(0));
  for (auto _ : state) {
    BeginPage(page, 12);
    DrawLinearPlot(page, LinearPlotHandOver(pattern.settings, pattern.results, 12, "BENCH.INP", " 14.175", {}), scale);
    benchmark::DoNotOptimize(page.Pixels().data());
  }
}
BENCHMARK(BM_LinearPage)->Arg(kFullView)->Arg(kNarrowView)->Unit(benchmark::kMicrosecond);

// From the last answer to the picture: the 46-element pattern with 8 antennas over ground,
// the polar page of mode 12, and the page as a sixel image (arg 0) or as terminal cells (1).
void BM_GroundPatternToPolarPicture(benchmark::State& state) {
  BenchPattern pattern(46, 8);
  GraphicsPage page;
  for (auto _ : state) {
    pattern.Compute();
    BeginPage(page, 12);
    DrawPolarPlot(page, PolarPlotHandOver(pattern.settings, pattern.results, 12, 46, "BENCH.INP", " 14.175", {}));
    if (state.range(0) == 0) {
      benchmark::DoNotOptimize(SixelImage(page, 640, 480).size());
    } else {
      benchmark::DoNotOptimize(PageToCells(page, {1, 80, 24}).cells.size());
    }
  }
}
BENCHMARK(BM_GroundPatternToPolarPicture)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace beamlab::bench
