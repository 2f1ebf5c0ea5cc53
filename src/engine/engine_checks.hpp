// What the engine refuses to analyse and which of its results it refuses to report: each
// check raises EngineFault with a reason the user can act on.
#pragma once

#include "design/design.hpp"
#include "engine/engine.hpp"

namespace beamlab {

// Frequency as the fault messages show it: "28.000"; one beyond what that shows readably in
// its shortest digits ("1E+300", ".00001").
std::string MhzText(double frequency);

// What every model needs: the frequency, the element count against the tables, the stack
// count and heights, and every element's radius, length (above zero) and position (no two
// elements at the same place).
void CheckDesignInputs(const EngineGeometry& geometry, double frequency, const PatternSettings& settings,
                       const EngineTables& tables);

// Before any division of the induced-EMF model: CheckDesignInputs, and no element a whole
// number of wavelengths long.
void CheckEngineInputs(const EngineGeometry& geometry, double frequency, const PatternSettings& settings,
                       const EngineTables& tables);

// After the solution: finite currents and a driven element that takes power.
void CheckCurrents(int count, double frequency, const EngineTables& tables);

// After the angle loop: finite gain, front-to-back and pattern entries 0..lastIndex.
void CheckRadiation(double frequency, const EngineTables& tables, const PatternResults& pattern, int lastIndex);

}  // namespace beamlab
