#include "engine/engine_checks.hpp"
#include "engine/engine.hpp"
#include "engine/impedances.hpp"
#include "engine/pattern_loop.hpp"
#include "engine/solver.hpp"

namespace beamlab {

void RunEngine(const EngineGeometry& geometry, double frequency, const PatternSettings& settings,
               EngineTables& tables, PatternResults& pattern) {
  CheckEngineInputs(geometry, frequency, settings, tables);
  ComputeImpedances(geometry, frequency, tables);
  SolveCurrents(geometry.count, tables);
  const Complex feed = FeedImpedance(tables);
  tables.feedR = feed.real();
  tables.feedX = feed.imag();
  tables.drivePower = DrivePower(tables);
  CheckCurrents(geometry.count, frequency, tables);
  const int lastIndex = RunAngleLoop(geometry, settings, InducedEmfFields(geometry, tables), tables, pattern);
  CheckRadiation(frequency, tables, pattern, lastIndex);
}

}  // namespace beamlab
