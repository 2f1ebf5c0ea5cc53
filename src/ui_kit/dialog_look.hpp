// The colours of the kit's own boxes: alert boxes, the list box and push buttons.
#pragma once

namespace beamlab {

struct DialogLook {
  int textFore = 0;  // alert and list text
  int textBack = 7;
  int frameFore = 0;
  int frameBack = 7;
  int frameHighlight = 15;
  int focusFore = 15;  // the highlighted button and the list's selection bar
  int focusBack = 0;
};

}  // namespace beamlab
