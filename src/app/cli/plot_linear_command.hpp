// beamlab-cli plot linear: a radiation pattern drawn as the linear plot shows it.
#pragma once

#include "app/cli/cli_command.hpp"

namespace beamlab {

const CliCommand& PlotLinearCommand();

}  // namespace beamlab
