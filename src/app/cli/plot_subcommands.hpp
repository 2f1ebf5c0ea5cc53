// beamlab-cli plot's sub-commands, one per plot: the antenna drawn to scale, the pattern on
// the polar and the linear grid, the sweep's graph of gain, F/B and VSWR, and its impedance
// locus on the Smith chart.
#pragma once

#include "app/cli/cli_command.hpp"

namespace beamlab {

const CliCommand& PlotAntennaCommand();
const CliCommand& PlotPolarCommand();
const CliCommand& PlotLinearCommand();
const CliCommand& PlotGraphCommand();
const CliCommand& PlotSmithCommand();

}  // namespace beamlab
