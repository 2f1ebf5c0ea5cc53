#include "ui_kit/list_box.hpp"

namespace beamlab {

ListBoxLayout LayOutListBox(int, const std::vector<std::string>&, int) { return {}; }

int RunListBox(Console&, WindowStack&, const DialogLook&, const std::vector<std::string>&, int, int) { return 0; }

}  // namespace beamlab
