#include "ui_kit/push_button.hpp"

#include "ui_kit/screen_cells.hpp"

namespace beamlab {

std::string ButtonFace(const std::string& label) { return "< " + label + " >"; }

void DrawButton(TextScreen& screen, int row, int column, const std::string& label, int fore, int back) {
  PutText(screen, row, column, ButtonFace(label), fore, back);
}

}  // namespace beamlab
