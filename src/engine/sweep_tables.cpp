#include "engine/sweep_tables.hpp"

namespace beamlab {

SweepTables::SweepTables(int maxSteps) : steps(static_cast<size_t>(maxSteps)), stepCount(maxSteps) {}

}  // namespace beamlab
