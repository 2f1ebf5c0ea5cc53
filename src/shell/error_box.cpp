#include "shell/error_box.hpp"

#include "design/numbers.hpp"
#include "shell/field_editor.hpp"

namespace beamlab {

void ErrorBox(App& app, const std::string& message) {
  Beep(app.console);
  NoticeBox(app, message);
}

void NoticeBox(App& app, const std::string& message) {
  const std::string text = "  " + message + " |";
  const int half = static_cast<int>(RoundHalfEven(static_cast<double>(text.size()) / 2));
  app.kit.AlertBox(1, text, 7, 39 - half, 9, half + 41, "", "", "");
}

}  // namespace beamlab
