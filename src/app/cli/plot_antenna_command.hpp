// beamlab-cli plot antenna: the antenna drawn to scale, as Graphics, Display Antenna shows it.
#pragma once

#include "app/cli/cli_command.hpp"

namespace beamlab {

const CliCommand& PlotAntennaCommand();

}  // namespace beamlab
