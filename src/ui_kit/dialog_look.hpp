// The colours of the kit's own boxes: alert boxes, the list box and push buttons.
#pragma once

#include "ui_kit/window_settings.hpp"

namespace beamlab {

struct DialogLook {
  WindowLook window = kModalDialogLook;  // the box, its text and the plain buttons
  int focusFore = 15;                    // the highlighted button and the list's selection bar
  int focusBack = 0;
};

}  // namespace beamlab
