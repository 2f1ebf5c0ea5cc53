// beamlab-cli plot polar: a radiation pattern drawn as the polar plot shows it.
#pragma once

#include "app/cli/cli_command.hpp"

namespace beamlab {

const CliCommand& PlotPolarCommand();

}  // namespace beamlab
