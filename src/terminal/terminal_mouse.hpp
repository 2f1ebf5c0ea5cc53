// The mouse states that a terminal mouse report stands for, as ncurses reports it.
#pragma once

#include <cstdint>
#include <vector>

#include "ui_kit/backend.hpp"

namespace beamlab {

// The states, in order, that one ncurses mouse event (its button bits `buttons`, an
// mmask_t, and its 0-based cell `x`, `y`) leads to from `before`: one per press or
// release of buttons 1 (left) and 3 (right); a click (press and release reported together)
// gives the button down and then up, so that it is seen as on the PC; a movement gives
// the new position. Nothing when nothing changed.
std::vector<MouseState> MouseStatesFromEvent(std::uint32_t buttons, int x, int y, const MouseState& before);

}  // namespace beamlab
