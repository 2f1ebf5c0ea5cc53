// The alert box: lines of text and up to three buttons; returns the button chosen.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "ui_kit/console.hpp"
#include "ui_kit/dialog_look.hpp"
#include "ui_kit/window_settings.hpp"
#include "ui_kit/window_stack.hpp"

namespace beamlab {

struct AlertRequest {
  PrintMode mode = PrintMode::kCentre;  // of the lines
  std::string text;  // lines separated by "|"
  Rect inside;
  std::array<std::string, 3> labels;
  int highlighted = 1;  // the button lit first, by its label's position
};

// The lines of an alert text: split at "|", a trailing "|" adding no line.
std::vector<std::string> AlertLines(const std::string& text);

int RunAlertBox(Console& console, WindowStack& windows, const DialogLook& look, const AlertRequest& request);

}  // namespace beamlab
