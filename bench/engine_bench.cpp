#include <benchmark/benchmark.h>

#include "bench_designs.hpp"
#include "engine/engine.hpp"
#include "operations/sweep_run.hpp"

namespace beamlab::bench {
namespace {

// One analysis pass: impedances, currents and the forward direction.
void BM_RunEngine(benchmark::State& state) {
  const int elements = static_cast<int>(state.range(0));
  const EngineGeometry geometry = YagiOf(elements);
  EngineTables tables(elements);
  PatternResults pattern(361);
  for (auto _ : state) {
    RunEngine(geometry, kBenchFrequency, PatternSettings{}, tables, pattern);
    benchmark::DoNotOptimize(tables.forwardGain);
  }
}
BENCHMARK(BM_RunEngine)->Arg(3)->Arg(12)->Arg(21)->Arg(46)->Unit(benchmark::kMicrosecond);

// The largest sweep: 46 steps of a 46-element design.
void BM_Sweep46Steps(benchmark::State& state) {
  const int elements = static_cast<int>(state.range(0));
  const EngineGeometry geometry = YagiOf(elements);
  Design design(elements);
  SweepSettings settings;
  SweepTables tables(46);
  EngineTables engine(elements);
  PatternResults pattern(361);
  for (auto _ : state) {
    RunSweep(ModelChoice{}, design, geometry, {14.0, 0.01, 46}, settings, tables, engine, pattern, SweepObserver{});
    benchmark::DoNotOptimize(tables.Step(45).gain);
  }
}
BENCHMARK(BM_Sweep46Steps)->Arg(46)->Unit(benchmark::kMillisecond);

// A whole H-plane pattern over ground for 8 stacked antennas (181 angles below 21 elements).
void BM_GroundPattern8Stacked(benchmark::State& state) {
  const int elements = static_cast<int>(state.range(0));
  const EngineGeometry geometry = YagiOf(elements);
  EngineTables tables(elements);
  PatternResults pattern(361);
  PatternSettings settings;
  settings.extent = PatternExtent::kWholePlane;
  settings.plane = PatternPlane::kH;
  settings.groundOn = true;
  settings.stackCount = 8;
  for (int j = 1; j <= 8; ++j) settings.stackHeights[j] = 0.5 * j;
  for (auto _ : state) {
    pattern.max = -49;
    RunEngine(geometry, kBenchFrequency, settings, tables, pattern);
    benchmark::DoNotOptimize(pattern.max);
  }
}
BENCHMARK(BM_GroundPattern8Stacked)->Arg(3)->Arg(12)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace beamlab::bench
