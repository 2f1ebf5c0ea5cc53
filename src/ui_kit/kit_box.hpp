// What the kit's own modal boxes share: keeping the caller's colours and text cursor while
// a box is shown, placing a box on the screen, and its double-framed window.
#pragma once

#include "ui_kit/dialog_look.hpp"
#include "ui_kit/screen_cells.hpp"
#include "ui_kit/text_screen.hpp"
#include "ui_kit/window_settings.hpp"

namespace beamlab {

// Hides the text cursor; gives back the colours, cursor position and visibility it found.
class KeptScreenState {
 public:
  explicit KeptScreenState(TextScreen& screen);
  ~KeptScreenState();
  KeptScreenState(const KeptScreenState&) = delete;
  KeptScreenState& operator=(const KeptScreenState&) = delete;

 private:
  TextScreen& screen_;
  int fore_, back_, row_, column_;
  bool visible_;
};

// `inside` made at least `minWidth` columns wide (growing about its centre) and moved, or cut,
// so that the box with its frame lies within columns 1..80 and rows 2..screenRows-1.
Rect PlaceBox(Rect inside, int minWidth, int screenRows);

// The modal, double-framed window of a kit box in the kit's colours.
WindowSettings KitBoxSettings(Rect inside, const DialogLook& look);

}  // namespace beamlab
