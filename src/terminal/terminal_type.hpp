// What the terminal type named by TERM can do, looked up in the terminal database before
// the screen is set up.
#pragma once

namespace beamlab {

// True when the terminal can place the cursor anywhere on the screen, which every screen of
// the program needs (a "dumb" terminal or a printing one cannot). A type missing from the
// database counts as able: setting up the screen then says what is wrong.
bool TerminalTypeAddressesTheCursor();

}  // namespace beamlab
