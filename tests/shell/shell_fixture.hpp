// A headless program for shell tests: the application state over a scripted backend that
// keeps a copy of every screen the program showed while it waited for input.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "shell/app.hpp"
#include "ui_kit/headless_backend.hpp"
#include "ui_kit/keys.hpp"

namespace beamlab {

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
  std::vector<std::string> shown;
  // Sees each screen shown, cells and colours included.
  std::function<void(const TextScreen&)> onPresent;
};

inline Key AltKey(char letter) { return ExtendedKey(AltScanCode(letter)); }
inline const Key kEnterKey = CharacterKey(kEnter);
inline const Key kEscKey = CharacterKey(kEscape);

class ShellTest : public ::testing::Test {
 protected:
  // Answers the two start-up questions with the buttons' letters ("C"/"M", "C"/"E"/"V").
  void AnswerStartUp(const std::string& display, const std::string& monitor) {
    backend.Type(display);
    backend.Type(monitor);
  }
  // Colour or monochrome CGA, started up.
  void StartUpAs(const std::string& display, const std::string& monitor = "C");
  // Ends a menu loop: Ctrl-X and YES to "Quit?".
  void ScriptQuit() {
    backend.Press(CharacterKey(kCtrlX));
    backend.Type("Y");
  }
  std::string Row(int row, int first = 1, int last = TextScreen::kColumns) {
    return console.Screen().RowText(row, first, last);
  }
  const TextCell& Cell(int row, int column) { return console.Screen().At(row, column); }
  int Beeps() const { return static_cast<int>(backend.bells.size()) / 2; }

  RecordingBackend backend;
  Console console{backend};
  App app{console};
};

}  // namespace beamlab
