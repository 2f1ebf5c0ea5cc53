#include "shell/program.hpp"

#include "shell/app.hpp"
#include "shell/menu_loop.hpp"
#include "shell/quit_question.hpp"
#include "shell/start_up.hpp"

namespace beamlab {

int RunProgram(Console& console) {
  App app(console);
  if (StartUp(app)) MenuLoop(app);
  EndProgram(app);
  return 0;
}

}  // namespace beamlab
