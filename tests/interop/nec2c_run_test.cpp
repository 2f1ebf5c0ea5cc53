// Running nec2c: its output read back, and every way a run can fail said plainly, with no
// shell in between and no temporary directory left behind.
#include "interop/nec2c_run.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "interop_fixture.hpp"

namespace beamlab {
namespace {

namespace fs = std::filesystem;

class Nec2cRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* previous = std::getenv("TMPDIR");
    if (previous != nullptr) previous_ = previous;
    ::setenv("TMPDIR", scratch_.Path().c_str(), 1);
  }
  void TearDown() override {
    // Each run removes its own directory.
    EXPECT_TRUE(fs::is_empty(scratch_.Path()));
    if (previous_.empty()) {
      ::unsetenv("TMPDIR");
    } else {
      ::setenv("TMPDIR", previous_.c_str(), 1);
    }
  }

  ScratchDirectory scratch_;
  std::string previous_;
};

TEST_F(Nec2cRunTest, RunsTheDeckAndReturnsItsOutput) {
  const Nec2cRun run = RunNec2c(kNec2cProgram, ReadText(DataFile("dipole.nec")));
  ASSERT_EQ(run.error, "");
  EXPECT_NE(run.output.find("7.2143E+01  5.5109E-01"), std::string::npos);
}

TEST_F(Nec2cRunTest, FailuresNameTheProgramHowItEndedAndWhatItSaid) {
  struct Case {
    const char* name;
    std::string program;
    std::string deck;
    std::string error;
  };
  const Case cases[] = {
      {"missing program", "no-such-nec2c", "EN\n",
       "no-such-nec2c: cannot be run: No such file or directory (install the nec2c package, or give --nec2c PROGRAM)"},
      {"a program that fails", "false", "EN\n", "false: exited with status 1"},
      {"a card nec2c refuses", kNec2cProgram, "CM x\nCE\nXX 1 2 3\nEN\n",
       "nec2c: exited with status 255: "},
      // A name with shell syntax is one program name, never a command line.
      {"shell syntax", "nec2c; touch pwned", "EN\n", "nec2c; touch pwned: cannot be run: No such file or directory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Nec2cRun run = RunNec2c(c.program, c.deck);
    EXPECT_EQ(run.error.rfind(c.error, 0), 0u) << run.error;
  }
  EXPECT_NE(RunNec2c(kNec2cProgram, "CM x\nCE\nXX 1 2 3\nEN\n").error.find("GEOMETRY DATA CARD ERROR"),
            std::string::npos);
  EXPECT_FALSE(fs::exists("pwned"));
}

}  // namespace
}  // namespace beamlab
