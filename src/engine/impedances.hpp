// The impedance matrix of a design at one frequency: every self and mutual impedance.
#pragma once

#include "design/design.hpp"
#include "engine/engine.hpp"

namespace beamlab {

// Fills the packed ImpedanceMatrix for elements 1..geometry.count at `frequency` MHz and
// leaves the effective wavenumber of the last element in tables.effectiveWavenumber.
// Expects inputs RunEngine has checked (non-zero radii and lengths, distinct positions).
void ComputeImpedances(const EngineGeometry& geometry, double frequency, EngineTables& tables);

}  // namespace beamlab
