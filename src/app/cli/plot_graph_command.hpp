// beamlab-cli plot graph: gain, F/B and VSWR against frequency, as Graphics, Graph of Results shows it.
#pragma once

#include "app/cli/cli_command.hpp"

namespace beamlab {

const CliCommand& PlotGraphCommand();

}  // namespace beamlab
