// Runs the nec2c program on a deck: in a private temporary directory, without a shell, and
// says plainly what went wrong when it cannot run or fails.
#pragma once

#include <string>

namespace beamlab {

inline constexpr const char* kNec2cProgram = "nec2c";

struct Nec2cRun {
  std::string output;  // the output file nec2c wrote
  std::string error;   // empty on success; otherwise which program, its exit status, its first error lines
};

// Runs `program` (a name looked up on PATH, or a path) as "program -i DECK -o OUTPUT" on
// `deck` and reads its output file. The temporary directory is removed afterwards.
Nec2cRun RunNec2c(const std::string& program, const std::string& deck);

}  // namespace beamlab
