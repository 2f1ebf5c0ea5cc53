#include "shell/menus.hpp"

#include "design/units.hpp"
#include "ui_kit/keys.hpp"

namespace beamlab {

namespace {

// When an item (or title) is enabled or checked.
enum class When { kAlways, kFileNamed, kHasDesign, kNoDesign, kResultsReady, kFullSweepDone, kColor, kMono };

struct MenuEntry {
  int menu;
  int item;  // 0 = the title
  const char* text;
  int access;  // position of the access letter in the text
  When when;
};

constexpr MenuEntry kEntries[] = {
    {menu::kFiles, 0, "Files", 1, When::kAlways},
    {menu::kFiles, 1, "Load BEAMLAB File    F7", 1, When::kAlways},
    {menu::kFiles, 2, "New Design           F3", 1, When::kAlways},
    {menu::kFiles, 3, "Save                 F5", 1, When::kFileNamed},
    {menu::kFiles, 4, "Save As              F6", 6, When::kHasDesign},
    {menu::kFiles, 5, "Change Directory     F9", 8, When::kAlways},
    {menu::kFiles, 6, "-", 1, When::kAlways},
    {menu::kFiles, 7, "Exit             Ctrl-X", 2, When::kAlways},
    {menu::kOptions, 0, "Options", 1, When::kHasDesign},
    {menu::kOptions, 1, "Gain & F/B vs. Freq. F2", 1, When::kAlways},
    {menu::kOptions, 2, "Edit Dimensions", 1, When::kAlways},
    {menu::kOptions, 3, "Print Results", 1, When::kResultsReady},
    {menu::kOptions, 4, "Scale Design", 1, When::kAlways},
    {menu::kGraphics, 0, "Graphics", 1, When::kHasDesign},
    {menu::kGraphics, 1, "Polar plot            F4", 1, When::kAlways},
    {menu::kGraphics, 2, "Linear plot           F8", 1, When::kAlways},
    {menu::kGraphics, 3, "Smith Chart", 1, When::kResultsReady},
    {menu::kGraphics, 4, "Smith Chart (Normalized)", 7, When::kResultsReady},
    {menu::kGraphics, 5, "Graph of Results     F10", 1, When::kFullSweepDone},
    {menu::kGraphics, 6, "Display Antenna", 1, When::kAlways},
    {menu::kMaximize, 0, "Maximize", 1, When::kHasDesign},
    {menu::kMaximize, 1, "Gain vs. Element Length", 1, When::kAlways},
    {menu::kMaximize, 2, "F/B vs. Element Length", 1, When::kAlways},
    {menu::kMaximize, 3, "Gain vs.Element Position", 2, When::kAlways},
    {menu::kMaximize, 4, "F/B vs Element Position", 3, When::kAlways},
    {menu::kDisplay, 0, "Display", 1, When::kAlways},
    {menu::kDisplay, 1, "Color", 1, When::kColor},
    {menu::kDisplay, 2, "Monochrome", 1, When::kMono},
    {menu::kUnits, 0, "Units", 1, When::kNoDesign},
    {menu::kHelp, 0, "Help", 1, When::kAlways},
    {menu::kHelp, 1, "General Yagi Performance", 9, When::kAlways},
    {menu::kHelp, 2, "Impedance and VSWR", 1, When::kAlways},
    {menu::kHelp, 3, "Plots", 1, When::kAlways},
    {menu::kHelp, 4, "Element Construction", 1, When::kAlways},
    {menu::kHelp, 5, "Maximizing a Design", 1, When::kAlways},
    {menu::kHelp, 6, "Using BEAMLAB", 13, When::kAlways},
    {menu::kHelp, 7, "File Management", 1, When::kAlways},
    {menu::kHelp, 8, "Display Selection", 1, When::kAlways},
    {menu::kHelp, 9, "Scaling a Design", 1, When::kAlways},
    {menu::kHelp, 10, "Use of Smith Chart", 1, When::kAlways},
    {menu::kHelp, 11, "Graphic Display", 1, When::kAlways},
};

struct Shortcut {
  int menu;
  int item;
  int functionKey;  // F1..F10, or 0 for Ctrl-X
  When registered;
};

constexpr Shortcut kShortcuts[] = {
    {menu::kFiles, 1, 7, When::kAlways},       {menu::kFiles, 2, 3, When::kAlways},
    {menu::kFiles, 5, 9, When::kAlways},       {menu::kFiles, 7, 0, When::kAlways},
    {menu::kFiles, 3, 5, When::kFileNamed},    {menu::kFiles, 4, 6, When::kFileNamed},
    {menu::kOptions, 1, 2, When::kHasDesign},  {menu::kGraphics, 1, 4, When::kHasDesign},
    {menu::kGraphics, 2, 8, When::kHasDesign}, {menu::kGraphics, 5, 10, When::kHasDesign},
};

// The key that the kit never meets: what an unregistered shortcut is given.
const Key kNoKey(1, static_cast<char>(255));

bool Holds(const App& app, When when) {
  switch (when) {
    case When::kAlways:
      return true;
    case When::kFileNamed:
      return !app.design.fileName.empty();
    case When::kHasDesign:
      return app.design.elementCount != 0;
    case When::kNoDesign:
      return app.design.elementCount == 0;
    case When::kResultsReady:
      return app.design.resultsReady;
    case When::kFullSweepDone:
      return app.design.fullSweepDone;
    case When::kColor:
      return app.display.colorDisplay;
    case When::kMono:
      return !app.display.colorDisplay;
  }
  return false;
}

int EntryState(const App& app, const MenuEntry& entry) {
  const bool holds = Holds(app, entry.when);
  if (entry.when == When::kColor || entry.when == When::kMono) {
    return holds ? menu_state::kChecked : menu_state::kEnabled;
  }
  return holds ? menu_state::kEnabled : menu_state::kDisabled;
}

int UnitsItemState(const App& app, const UnitSystem& units) {
  const bool current = app.design.unitCode.size() == 1 && app.design.unitCode[0] == units.code;
  return current ? menu_state::kChecked : menu_state::kEnabled;
}

}  // namespace

void MarkUnitsItems(App& app) {
  for (int index = 1; index <= kUnitSystemCount; ++index) {
    app.kit.SetMenuItemState(menu::kUnits, index, UnitsItemState(app, *UnitSystemByIndex(index)));
  }
}

void BuildMenus(App& app) {
  Kit& kit = app.kit;
  for (const MenuEntry& entry : kEntries) {
    kit.DefineMenuItem(entry.menu, entry.item, EntryState(app, entry), entry.text, entry.access);
  }
  for (int index = 1; index <= kUnitSystemCount; ++index) {
    const UnitSystem& units = *UnitSystemByIndex(index);
    kit.DefineMenuItem(menu::kUnits, index, UnitsItemState(app, units), units.menuText, 1);
  }
  for (const Shortcut& shortcut : kShortcuts) {
    Key key = shortcut.functionKey == 0 ? Key(1, kCtrlX) : FunctionKey(shortcut.functionKey);
    kit.SetMenuShortcut(shortcut.menu, shortcut.item, Holds(app, shortcut.registered) ? key : kNoKey);
  }
  if (app.display.colorDisplay) {
    kit.SetMenuColours(0, 7, 4, 8, 15, 0, 12);
  } else {
    kit.SetMenuColours(0, 7, 15, 8, 7, 0, 15);
  }
  kit.LayoutMenuBar();
}

}  // namespace beamlab
