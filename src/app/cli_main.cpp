// beamlab-cli: BEAMLAB's analyses from the command line, for scripts and checks.
#include <iostream>
#include <string>
#include <vector>

#include "app/cli/cli.hpp"

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  const int code = beamlab::RunCli(arguments, std::cout, std::cerr);
  std::cout.flush();
  return std::cout ? code : beamlab::kExitFailure;
}
