// The interactive program: the terminal backend under the program's shell.
#include <cstdio>
#include <exception>

#include "shell/program.hpp"
#include "ui_kit/console.hpp"
#include "terminal/terminal_backend.hpp"

int main() {
  try {
    int status = 0;
    {
      beamlab::TerminalBackend backend;
      beamlab::Console console(backend);
      status = beamlab::RunProgram(console);
    }
    return status;
  } catch (const std::exception& fault) {
    // The terminal is back to normal here, so the reason can be read.
    std::fprintf(stderr, "beamlab: %s\n", fault.what());
    return 1;
  }
}
