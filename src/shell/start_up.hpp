// Start-up: the welcome box, the colour and monitor questions, the display set-up and the
// sizing of every table for the display chosen.
#pragma once

#include "shell/app.hpp"

namespace beamlab {

// Runs start-up to the point where the menu loop begins; false when the user quit instead.
// A question answered in app.start.given is not asked (unless that display could not be
// set up), app.start.remembered's answer is highlighted in the one asked, and once set up
// app.start.remembered holds this run's answers.
bool StartUp(App& app);

}  // namespace beamlab
