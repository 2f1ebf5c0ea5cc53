// Gives the terminal back as the user had it on every way out of the program: the normal
// end, exit(), the termination and hang-up signals, a crash and an uncaught exception.
#pragma once

#include <termios.h>

#include <string_view>

namespace beamlab {

// What giving the terminal back takes, known once the program has taken the terminal over.
struct TerminalLeave {
  termios shellModes{};          // the terminal's line modes before the program took it over
  std::string_view screenLeave;  // what endwin sends: mouse off, colours and cursor back, main screen
  std::string_view modesLeave;   // the terminal modes the program set, put back
  std::string_view sizeLeave;    // asks the terminal for its first size again
};

// Installs the handlers for exit(), the ending signals and std::terminate, once per process.
// Called before ncurses starts, so that ncurses leaves the termination signals to them.
void InstallTerminalGuard();

// From now on every way out gives the terminal back as `leave` says (the texts are copied).
void ArmTerminalGuard(const TerminalLeave& leave);

// The program has asked the terminal for another size: the way out asks for the first one again.
void NoteTerminalResized();

// Gives the terminal back now, the normal way: endwin, then the modes and the size. Does
// nothing when the terminal was given back already.
void RestoreTerminal();

// Writes bytes straight to the terminal, past ncurses; safe in a signal handler.
void WriteToTerminal(std::string_view bytes);

}  // namespace beamlab
