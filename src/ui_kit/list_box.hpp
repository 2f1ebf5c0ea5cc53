// The list box: a scrolling list of texts with "OK" and "Cancel"; returns the index chosen.
#pragma once

#include <string>
#include <vector>

#include "ui_kit/console.hpp"
#include "ui_kit/dialog_look.hpp"
#include "ui_kit/window_stack.hpp"

namespace beamlab {

// Where the list box lies: centred on the screen, the entries in `list` (one per row, with a
// scroll bar in the column right of it when they do not all fit), the buttons on `buttonRow`.
struct ListBoxLayout {
  Rect inside;
  Rect list;
  bool scrollBar = false;
  int buttonRow = 0;
  int okColumn = 0;
  int cancelColumn = 0;
};
ListBoxLayout LayOutListBox(int screenRows, const std::vector<std::string>& texts, int count);

// texts[1..count] are listed; the selection starts at `initial` (1..count) or 1.
int RunListBox(Console& console, WindowStack& windows, const DialogLook& look, const std::vector<std::string>& texts,
               int count, int initial);

}  // namespace beamlab
