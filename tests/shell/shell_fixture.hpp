// The program's state on the headless backend, set up as after start-up on a colour CGA
// display, in a scratch directory of its own; screens shown while waiting are kept as text.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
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

// Keeps every screen shown to the user, row by row, so that tests see what a dialog showed
// before it closed.
class RecordingBackend : public HeadlessBackend {
 public:
  void Present(const TextScreen& screen) override {
    HeadlessBackend::Present(screen);
    std::vector<std::string> rows;
    for (int row = 1; row <= screen.Rows(); ++row) rows.push_back(screen.RowText(row));
    shown.push_back(std::move(rows));
  }
  // Whether any screen shown held `text` on one row.
  bool EverShown(const std::string& text) const {
    for (const auto& rows : shown) {
      for (const std::string& row : rows) {
        if (row.find(text) != std::string::npos) return true;
      }
    }
    return false;
  }
  int TimesShown(const std::string& text) const {
    int times = 0;
    bool before = false;
    for (const auto& rows : shown) {
      bool now = false;
      for (const std::string& row : rows) now = now || row.find(text) != std::string::npos;
      if (now && !before) ++times;
      before = now;
    }
    return times;
  }
  std::vector<std::vector<std::string>> shown;
};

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
  void TearDown() override {
    std::filesystem::current_path(previousDirectory_);
    std::filesystem::remove_all(scratch);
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

  std::string Text(int row, int first = 1, int last = TextScreen::kColumns) {
    return console.Screen().RowText(row, first, last);
  }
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
