// The command dispatcher: what each menu item (or its shortcut) runs, by menu and item number.
#pragma once

#include "shell/app.hpp"

namespace beamlab {

// Runs the command of menu `menu`, item `item`; numbers outside the menu tree do nothing.
void RunCommand(App& app, int menu, int item);

}  // namespace beamlab
