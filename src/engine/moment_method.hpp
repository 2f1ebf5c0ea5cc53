// The moment-method engine: a thin-wire method of moments for straight, parallel,
// centre-fed Yagi elements, filling the same tables as RunEngine.
#pragma once

#include "design/design.hpp"
#include "engine/engine.hpp"

namespace beamlab {

// Solves the element currents at `frequency` MHz with `segments` basis functions (modes) per element
// (0: enough for convergence) and fills the feed-point impedance, drive power, forward gain,
// front-to-back and, as `settings` ask, the pattern. Throws EngineFault.
void RunMomentMethod(const EngineGeometry& geometry, double frequency, const PatternSettings& settings,
                     int segments, EngineTables& tables, PatternResults& pattern);

}  // namespace beamlab
