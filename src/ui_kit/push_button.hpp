// Push buttons as the kit draws them: "< label >" on one row.
#pragma once

#include <string>

#include "ui_kit/text_screen.hpp"

namespace beamlab {

std::string ButtonFace(const std::string& label);
inline int ButtonWidth(const std::string& label) { return static_cast<int>(label.size()) + 4; }
void DrawButton(TextScreen& screen, int row, int column, const std::string& label, int fore, int back);

}  // namespace beamlab
