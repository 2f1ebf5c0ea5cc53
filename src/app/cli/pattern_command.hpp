// beamlab-cli pattern: the radiation pattern in the E- or H-plane, for one antenna or a
// stack, in free space or over ground: the gain at every whole degree and the maximum.
#pragma once

#include <string>

#include "app/cli/cli_args.hpp"
#include "app/cli/cli_command.hpp"
#include "engine/engine.hpp"

namespace beamlab {

const CliCommand& PatternCommand();

// The plane, stack and environment from --plane, --stack, --spacing, --ground and
// --heights, checked as the pattern dialogs check them. Returns "" or what is wrong.
std::string ReadPatternSettings(const CliArgs& args, PatternSettings& settings);

std::string PatternText(const PatternResults& pattern);
std::string PatternJson(double frequency, PatternPlane plane, const PatternResults& pattern);
std::string PatternCsv(const PatternResults& pattern);

}  // namespace beamlab
