#include "shell/plot_readouts.hpp"

#include <cctype>

#include "plots/readout_box.hpp"

namespace beamlab {

bool PlotReadouts::Toggle(const Key& key) {
  if (key == FunctionKey(1)) {
    keysShown = !keysShown;
    return true;
  }
  if (std::toupper(static_cast<unsigned char>(key.Character())) != letter) return false;
  figuresShown = !figuresShown;
  return true;
}

void PlotReadouts::Draw(GraphicsPage& page) const {
  if (figuresShown) DrawReadoutBox(page, figures());
  if (keysShown) DrawReadoutBox(page, keys);
}

}  // namespace beamlab
