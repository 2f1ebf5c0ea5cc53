// The commands the menu items run that have no screen of their own, and the dispatcher that
// runs the command a menu item (or its shortcut) names in the menu table.
#pragma once

#include "shell/app.hpp"

namespace beamlab {

// Files, Change Directory: the directory dialog with the files' help topic.
void ChangeDirectoryCommand(App& app);
// Files, Exit: ends the menu loop, which then asks the quit question.
void ExitCommand(App& app);

// Display, Color (kDisplayColor) or Monochrome (kDisplayMono).
void DisplayChoiceCommand(App& app, int choice);
// Units: the unit system of index 1..kUnitSystemCount, checked in the menu.
void UnitsCommand(App& app, int index);
// Help: topic 1..11.
void HelpTopicCommand(App& app, int topic);

// Runs the command of menu `menu`, item `item`: numbers outside the menu tree do nothing.
void RunCommand(App& app, int menu, int item);

}  // namespace beamlab
