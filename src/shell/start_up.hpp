// Start-up: the welcome box, the colour and monitor questions, the display set-up and the
// sizing of every table for the display chosen.
#pragma once

#include "shell/app.hpp"

namespace beamlab {

// Runs start-up to the point where the menu loop begins; false when the user quit instead.
bool StartUp(App& app);

}  // namespace beamlab
