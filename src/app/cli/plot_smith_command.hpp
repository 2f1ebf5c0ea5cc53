// beamlab-cli plot smith: the sweep's impedance locus on the Smith chart, as Graphics, Smith
// Chart and Smith Chart (Normalized) show it.
#pragma once

#include "app/cli/cli_command.hpp"

namespace beamlab {

const CliCommand& PlotSmithCommand();

}  // namespace beamlab
