// The interactive program: start-up, then the menu loop until the user quits.
#pragma once

#include "shell/start_options.hpp"
#include "ui_kit/console.hpp"

namespace beamlab {

// Runs the whole program on `console`; returns the exit status. The start-up questions that
// `options` answers are not asked, its remembered answers are highlighted, and its design
// file is loaded once the display is set up; `options.remembered` then holds this run's
// answers. A menu bar too long for the screen (MenuBarTooLong) stops the program by its
// exception, carrying the message to show.
int RunProgram(Console& console, StartOptions& options);

}  // namespace beamlab
