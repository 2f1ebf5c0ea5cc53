#include "shell/program.hpp"

#include "shell/app.hpp"
#include "shell/menu_loop.hpp"
#include "shell/quit_question.hpp"
#include "shell/start_up.hpp"
#include "ui_kit/menu_bar.hpp"

namespace beamlab {

namespace {
constexpr int kExitFailure = 1;
}  // namespace

int RunProgram(Console& console) {
  App app(console);
  try {
    if (StartUp(app)) MenuLoop(app);
  } catch (const MenuBarTooLong& fault) {
    EndProgram(app);
    TextScreen& screen = console.Screen();
    screen.Locate(1, 1);
    screen.Print(fault.what());
    console.Present();
    return kExitFailure;
  }
  EndProgram(app);
  return 0;
}

}  // namespace beamlab
