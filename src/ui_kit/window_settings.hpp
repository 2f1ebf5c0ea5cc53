// How a kit window opens (where its inside lies, its colours, frame, title and flags) and
// how the kit prints text on a row.
#pragma once

#include <string>

#include "ui_kit/screen_cells.hpp"

namespace beamlab {

// A window's PC text colours 0..15: the inside is cleared and printed in the text colours;
// the frame's top and left lines are drawn in `frameHighlight`, its bottom and right ones
// (and the title) in `frameFore`, all on `frameBack`.
struct WindowLook {
  int textFore = 7;
  int textBack = 0;
  int frameFore = 7;
  int frameBack = 0;
  int frameHighlight = 15;
};

// Black on light grey with a bright white highlight: the program's dialogs and prompt
// windows, and the kit's own boxes, in either colour scheme.
inline constexpr WindowLook kModalDialogLook{0, 7, 0, 7, 15};

struct WindowSettings {
  Rect inside;  // the frame lies one cell outside
  WindowLook look;
  FrameStyle frame = FrameStyle::kSingle;
  bool modal = false;
  bool movable = false;
  bool closable = false;   // shows a close box at the top left
  bool resizable = false;  // shows a size mark at the bottom right
  std::string title{};     // centred in the top frame line (none when empty)
};

// Where a printed text goes on the cursor's row, and where the cursor goes after it.
enum class PrintMode {
  kLeft,    // from the cursor, then to column 1 of the next row
  kAfter,   // from the cursor, staying after the text
  kRight,   // right-aligned, then down one row
  kCentre,  // centred, then down one row
};

}  // namespace beamlab
