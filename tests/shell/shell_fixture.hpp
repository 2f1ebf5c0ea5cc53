// The program's state on the headless backend, set up as after start-up on a colour CGA
// display, in a scratch directory of its own; every screen shown while waiting is kept as
// text. Start-up tests run the real start-up over it (StartUpAs).
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "shell/app.hpp"
#include "shell/display_state.hpp"
#include "shell/help.hpp"
#include "shell/main_screen.hpp"
#include "ui_kit/headless_backend.hpp"
#include "ui_kit/keys.hpp"

namespace beamlab {

// Keeps every screen shown to the user, its rows joined by line ends, so that tests see what
// a dialog showed before it closed.
class RecordingBackend : public HeadlessBackend {
 public:
  void Present(const TextScreen& screen) override {
    HeadlessBackend::Present(screen);
    std::string text;
    for (int row = 1; row <= screen.Rows(); ++row) text += screen.RowText(row) + "\n";
    shown.push_back(text);
    if (onPresent) onPresent(screen);
  }
  // Index of the first screen shown from `from` on that contains `text`; -1 when none.
  int FindShown(const std::string& text, int from = 0) const {
    for (int i = from; i < static_cast<int>(shown.size()); ++i) {
      if (shown[static_cast<size_t>(i)].find(text) != std::string::npos) return i;
    }
    return -1;
  }
  // Whether any screen shown held `text` on one row.
  bool EverShown(const std::string& text) const { return FindShown(text) >= 0; }
  // How many times `text` came onto the screen (runs of screens showing it).
  int TimesShown(const std::string& text) const {
    int times = 0;
    bool before = false;
    for (const std::string& screen : shown) {
      const bool now = screen.find(text) != std::string::npos;
      if (now && !before) ++times;
      before = now;
    }
    return times;
  }
  std::vector<std::string> shown;
  // Sees each screen shown, cells and colours included.
  std::function<void(const TextScreen&)> onPresent;
};

inline Key AltKey(char letter) { return ExtendedKey(AltScanCode(letter)); }
inline const Key kEnterKey(1, kEnter);
inline const Key kEscKey(1, kEscape);

class ShellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previousDirectory_ = std::filesystem::current_path();
    scratch = std::filesystem::temp_directory_path() /
              ("beamlab-shell-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(scratch);
    std::filesystem::create_directories(scratch);
    std::filesystem::current_path(scratch);

    InstallHelpKey(app);
    app.display.displayChoice = kDisplayColor;
    app.display.monitorType = kMonitorCga;
    ApplyDisplayChoice(app);
    app.display.monitorType = 0;
    app.display.helpContext = kHelpUsing;
    AllocateTables(app);
    StatusLine(app);
  }
  // Suites whose own SetUp runs the real start-up instead leave no scratch directory.
  void TearDown() override {
    if (previousDirectory_.empty()) return;
    std::filesystem::current_path(previousDirectory_);
    std::filesystem::remove_all(scratch);
  }

  // Answers the two start-up questions with the buttons' letters ("C"/"M", "C"/"E"/"V").
  void AnswerStartUp(const std::string& display, const std::string& monitor) {
    backend.Type(display);
    backend.Type(monitor);
  }
  // Colour or monochrome, CGA unless told, started up by the program's own start-up.
  void StartUpAs(const std::string& display, const std::string& monitor = "C");
  // Ends a menu loop: Ctrl-X and YES to "Quit?".
  void ScriptQuit() {
    backend.Press(Key(1, kCtrlX));
    backend.Type("Y");
  }

  // A design held as if typed: lengths, spacings (element 1's is "0") and diameters.
  void SetDesign(const std::vector<std::vector<std::string>>& cells) {
    Design& design = app.design;
    design.elementCount = static_cast<int>(cells.size());
    for (int k = 1; k <= design.elementCount; ++k) {
      for (int column = kLengthColumn; column <= kDiameterColumn; ++column) {
        SetCellText(design, k, column, cells[static_cast<size_t>(k - 1)][static_cast<size_t>(column - 1)]);
      }
    }
    design.tableReady = true;
  }
  // The three-element design used across the tests.
  void SetThreeElements() {
    SetDesign({{"17.6", "0", ".875"}, {"16.9", "4.2", ".875"}, {"15.8", "9.1", ".875"}});
  }

  static std::string FileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  static void WriteFile(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
  }

  std::string Row(int row, int first = 1, int last = TextScreen::kColumns) {
    return console.Screen().RowText(row, first, last);
  }
  std::string Text(int row, int first = 1, int last = TextScreen::kColumns) { return Row(row, first, last); }
  const TextCell& Cell(int row, int column) { return console.Screen().At(row, column); }
  int Beeps() const { return static_cast<int>(backend.bells.size()) / 2; }

  void Type(const std::string& characters) { backend.Type(characters); }
  void Press(int scanCode) { backend.Press(ExtendedKey(scanCode)); }
  void Enter() { backend.Type("\r"); }
  void Escape() { backend.Type("\x1b"); }
  void Tab() { backend.Type("\t"); }

  RecordingBackend backend;
  Console console{backend};
  App app{console};
  std::filesystem::path scratch;

 private:
  std::filesystem::path previousDirectory_;
};

}  // namespace beamlab
