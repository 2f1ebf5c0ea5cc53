// The interactive program: start-up, then the menu loop until the user quits.
#pragma once

#include "ui_kit/console.hpp"

namespace beamlab {

// Runs the whole program on `console`; returns the exit status. A menu bar too long for the
// screen (MenuBarTooLong) stops the program by its exception, carrying the message to show.
int RunProgram(Console& console);

}  // namespace beamlab
