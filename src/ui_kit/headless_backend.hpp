// A backend without a terminal, for tests: input comes from a script, the bell and the
// screens shown are recorded, and time is fixed.
#pragma once

#include <ctime>
#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

#include "ui_kit/backend.hpp"

namespace beamlab {

// Thrown when a test's program waits for input after its script has run out.
struct ScriptExhausted : std::runtime_error {
  ScriptExhausted() : std::runtime_error("the input script ran out while the program waited for input") {}
};

class HeadlessBackend : public Backend {
 public:
  HeadlessBackend();

  // Script: keys and mouse actions delivered one per poll, in order, when the program
  // waits for input (a blocking read or a pause), as a user types at a prompt.
  void Type(const std::string& characters);  // each character one key
  void Press(const Key& key);
  void Mouse(int row, int column, bool left, bool right = false);
  void Click(int row, int column);  // left button down then up
  // A key delivered even to a poll that does not wait: typed while the program works.
  void PressWhileBusy(const Key& key);
  bool ScriptDone() const { return script_.empty(); }

  void Present(const TextScreen& screen) override;
  void PresentGraphics(const GraphicsPage& page) override;
  void LeaveGraphics() override { shownPage = nullptr; }
  void ShowGraphicsNotice(const std::string& text) override { graphicsNotices.push_back(text); }
  void Poll(std::deque<InputEvent>& events, int timeoutMs) override;
  bool SupportsRows(int rows) override { return rows <= maxRows; }
  Size CellSize() override { return {80, maxRows}; }
  void Bell(int frequencyHz, int durationMs) override;
  std::tm Now() override { return now; }

  int maxRows = 50;
  std::tm now{};
  int presentCount = 0;
  int graphicsPresentCount = 0;
  const GraphicsPage* shownPage = nullptr;  // the page on display, while one is
  std::vector<std::string> graphicsNotices;
  std::vector<std::pair<int, int>> bells;  // frequency, duration

 private:
  struct ScriptedEvent {
    InputEvent event;
    bool whileBusy;
  };
  void Add(InputEvent event, bool whileBusy);
  std::deque<ScriptedEvent> script_;
};

}  // namespace beamlab
