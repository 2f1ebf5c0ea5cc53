#include <benchmark/benchmark.h>

#include <string>

#include "design/design.hpp"
#include "design/design_file.hpp"
#include "engine/engine.hpp"
#include "engine/moment_method.hpp"

namespace beamlab::bench {
namespace {

EngineGeometry ExampleGeometry(const std::string& name) {
  Design design(46);
  ReadDesign(design, std::string(BEAMLAB_SOURCE_DIR) + "/examples/" + name);
  ApplyUnits(design);
  EngineGeometry geometry(46);
  BuildGeometry(design, geometry);
  return geometry;
}

// One analysis at a frequency the run has not seen: the whole matrix, its factors, the
// forward direction. Each iteration moves the design by a nanometre so that none reuses the last.
void BM_MomentMethodAnalysis(benchmark::State& state, const std::string& name, double frequency) {
  EngineGeometry geometry = ExampleGeometry(name);
  EngineTables tables(46);
  PatternResults pattern(361);
  int iteration = 0;
  for (auto _ : state) {
    geometry.position[geometry.count] += (++iteration % 2 ? 1e-9 : -1e-9);
    RunMomentMethod(geometry, frequency, PatternSettings{}, 0, tables, pattern);
    benchmark::DoNotOptimize(tables.forwardGain);
  }
}
BENCHMARK_CAPTURE(BM_MomentMethodAnalysis, 12EL2M, std::string("12EL2M.INP"), 145.0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MomentMethodAnalysis, 46EL70CM, std::string("46EL70CM.INP"), 434.0)
    ->Unit(benchmark::kMillisecond);

// The 46 steps of a sweep of the 12-element example over 144 to 146 MHz.
void BM_MomentMethodSweep46Steps(benchmark::State& state) {
  EngineGeometry geometry = ExampleGeometry("12EL2M.INP");
  EngineTables tables(46);
  PatternResults pattern(361);
  int iteration = 0;
  for (auto _ : state) {
    geometry.position[geometry.count] += (++iteration % 2 ? 1e-9 : -1e-9);
    for (int step = 0; step < 46; ++step) {
      RunMomentMethod(geometry, 144 + step * 2.0 / 45, PatternSettings{}, 0, tables, pattern);
    }
    benchmark::DoNotOptimize(tables.forwardGain);
  }
}
BENCHMARK(BM_MomentMethodSweep46Steps)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace beamlab::bench
