// The menu tree: titles and items with their access letters and states, the shortcut keys and
// the menu colours, rebuilt from the design and display state whenever a scheme is applied.
#pragma once

#include "shell/app.hpp"

namespace beamlab {

namespace menu {
inline constexpr int kFiles = 1;
inline constexpr int kOptions = 2;
inline constexpr int kGraphics = 3;
inline constexpr int kMaximize = 4;
inline constexpr int kDisplay = 5;
inline constexpr int kUnits = 6;
inline constexpr int kHelp = 7;
}  // namespace menu

// Defines every title and item with its state, registers the shortcut keys, sets the menu
// colours of the scheme in use and lays out the bar (drawing it is the scheme's step).
void BuildMenus(App& app);

// Puts the Units menu's check mark on the current unit system's item, none on the others.
void MarkUnitsItems(App& app);

}  // namespace beamlab
