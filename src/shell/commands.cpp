#include "shell/commands.hpp"

#include "design/units.hpp"
#include "shell/antenna_command.hpp"
#include "shell/element_table.hpp"
#include "shell/file_dialogs.hpp"
#include "shell/help.hpp"
#include "shell/help_topics.hpp"
#include "shell/main_screen.hpp"
#include "shell/maximize_screen.hpp"
#include "shell/menus.hpp"
#include "shell/new_design.hpp"
#include "shell/report_screen.hpp"
#include "shell/scale_screen.hpp"
#include "shell/sweep_plot_commands.hpp"
#include "shell/sweep_screen.hpp"

namespace beamlab {

namespace {

// Commands whose operations join the program later: each runs its whole command here.
void PolarPlotCommand(App&) {}
void LinearPlotCommand(App&) {}

void FilesCommand(App& app, int item) {
  if (item < 1 || item > 7 || item == 6) return;
  StatusHint(app, kHintAlt);
  switch (item) {
    case 1:
      LoadCommand(app);
      break;
    case 2:
      NewDesignCommand(app);
      break;
    case 3:
      SaveCommand(app);
      break;
    case 4:
      SaveAsDialog(app);
      break;
    case 5:
      app.display.helpContext = kHelpFiles;
      ChangeDirectoryDialog(app);
      break;
    case 7:
      app.display.quitRequested = true;
      break;
    default:
      break;
  }
}

void OptionsCommand(App& app, int item) {
  switch (item) {
    case 1:
      FrequencySweepCommand(app);
      break;
    case 2:
      ElementTableScreen(app);
      break;
    case 3:
      PrintResultsCommand(app);
      break;
    case 4:
      ScaleDesignCommand(app);
      break;
    default:
      break;
  }
}

void GraphicsCommand(App& app, int item) {
  switch (item) {
    case 1:
      PolarPlotCommand(app);
      break;
    case 2:
      LinearPlotCommand(app);
      break;
    case 3:
      SmithChartCommand(app, SmithVariant::kPlain);
      break;
    case 4:
      SmithChartCommand(app, SmithVariant::kNormalized);
      break;
    case 5:
      GraphOfResultsCommand(app);
      break;
    case 6:
      DisplayAntennaCommand(app);
      break;
    default:
      return;
  }
  // Every plot ends on the element table, with the help key back on.
  app.console.SetHelpTrapping(true);
  ElementTableScreen(app);
}

void DisplayCommand(App& app, int item) {
  if (item != kDisplayColor && item != kDisplayMono) return;
  app.display.displayChoice = item;
  ApplyDisplayChoice(app);
  StatusLine(app);
  StatusHint(app, kHintAlt);
}

void UnitsCommand(App& app, int item) {
  const UnitSystem* units = UnitSystemByIndex(item);
  if (units == nullptr) return;
  app.design.unitCode = std::string(1, units->code);
  MarkUnitsItems(app);
  ApplyUnits(app.design);
}

void HelpCommand(App& app, int item) {
  if (HelpTopicByNumber(item) == nullptr) return;
  app.console.Screen().SetCursorVisible(false);
  app.display.helpContext = item;
  HelpKey(app);
  app.kit.CloseWin(1);
}

}  // namespace

void RunCommand(App& app, int menu, int item) {
  switch (menu) {
    case menu::kFiles:
      FilesCommand(app, item);
      break;
    case menu::kOptions:
      OptionsCommand(app, item);
      break;
    case menu::kGraphics:
      GraphicsCommand(app, item);
      break;
    case menu::kMaximize:
      if (item >= 1 && item <= 4) MaximizeCommand(app, item);
      break;
    case menu::kDisplay:
      DisplayCommand(app, item);
      break;
    case menu::kUnits:
      UnitsCommand(app, item);
      break;
    case menu::kHelp:
      HelpCommand(app, item);
      break;
    default:
      break;
  }
}

}  // namespace beamlab
