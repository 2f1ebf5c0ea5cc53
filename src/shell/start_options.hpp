// What the program starts with beside the screen: the display answers given on the command
// line, the answers remembered from the last run, a design to load and the engine to use.
#pragma once

#include <string>

#include "engine/engine_model.hpp"

namespace beamlab {

// The settings BEAMLAB remembers from one run to the next, each 0 when there is none.
struct StartSettings {
  int displayChoice = 0;  // 1 colour, 2 monochrome
  int monitorType = 0;    // 1 CGA, 2 EGA, 3 VGA
  int readouts = 0;       // 1 on (the plots' extra keys), 2 off
  bool operator==(const StartSettings&) const = default;
};

struct StartOptions {
  StartSettings given;       // answered on the command line: that question is not asked
  StartSettings remembered;  // the last run's answers: highlighted when a question is asked
  std::string designFile;    // loaded once the display is set up; "" = none
  ModelChoice model;         // the engine of this run's computations; not remembered
};

inline constexpr int kReadoutsOn = 1;
inline constexpr int kReadoutsOff = 2;

// Whether the plots take their extra keys this run: as the command line says, else as the
// last run remembered; off when neither says.
inline bool ReadoutsOn(const StartOptions& options) {
  const int choice = options.given.readouts != 0 ? options.given.readouts : options.remembered.readouts;
  return choice == kReadoutsOn;
}

}  // namespace beamlab
