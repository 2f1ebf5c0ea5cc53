// beamlab-cli: the batch front of BEAMLAB. Finds the command, reads the common options and
// the design file, runs the command and reports what went wrong on one line.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "app/cli/cli_command.hpp"

namespace beamlab {

// The commands, in the order "beamlab-cli --help" lists them.
const std::vector<const CliCommand*>& CliCommands();

// "beamlab-cli --help": the commands and the common options.
std::string CliHelpText();

// "beamlab-cli COMMAND --help".
std::string CommandHelpText(const CliCommand& command);

// Runs the command line (without the program name); returns the exit code. Results go to
// `out`, errors and notes to `err`, each as one line starting "beamlab-cli: ".
int RunCli(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

}  // namespace beamlab
