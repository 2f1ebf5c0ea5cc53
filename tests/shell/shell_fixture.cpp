#include "shell_fixture.hpp"

#include "shell/start_up.hpp"

namespace beamlab {

void ShellTest::StartUpAs(const std::string& display, const std::string& monitor) {
  AnswerStartUp(display, monitor);
  ASSERT_TRUE(StartUp(app));
  ASSERT_TRUE(backend.ScriptDone());
}

}  // namespace beamlab
