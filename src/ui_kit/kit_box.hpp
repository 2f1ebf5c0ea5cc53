// What the kit's own modal boxes share: keeping the caller's colours and text cursor while
// a box is shown, and placing a box on the screen.
#pragma once

#include "ui_kit/screen_cells.hpp"
#include "ui_kit/text_screen.hpp"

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

}  // namespace beamlab
