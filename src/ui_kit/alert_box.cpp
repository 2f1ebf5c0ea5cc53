#include "ui_kit/alert_box.hpp"

namespace beamlab {

std::vector<std::string> AlertLines(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  for (char c : text) {
    if (c == '|') {
      lines.push_back(line);
      line.clear();
    } else {
      line += c;
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

int RunAlertBox(Console&, WindowStack&, const DialogLook&, const AlertRequest&) { return 0; }

}  // namespace beamlab
