#include "engine/sweep_tables.hpp"

namespace beamlab {

SweepTables::SweepTables(int maxStepsValue)
    : maxSteps(maxStepsValue),
      impedanceText(static_cast<size_t>(maxStepsValue) + 1),
      stepCount(maxStepsValue) {
  for (std::vector<double>& row : impedance) row.assign(static_cast<size_t>(maxSteps) + 1, 0);
  for (std::vector<double>& row : gain) row.assign(static_cast<size_t>(maxSteps) + 1, 0);
}

}  // namespace beamlab
