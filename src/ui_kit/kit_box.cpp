/*
 * Gives the modal boxes their common frame of work: save the screen's colours and cursor, find a
 * place that fits, and describe the window. The saved state is put back by a destructor, so it
 * returns on every way out of the scope.
 */
#include "ui_kit/kit_box.hpp"

#include <algorithm>

namespace beamlab {

KeptScreenState::KeptScreenState(TextScreen& screen)
    : screen_(screen),
      fore_(screen.Fore()),
      back_(screen.Back()),
      row_(screen.CursorRow()),
      column_(screen.CursorColumn()),
      visible_(screen.CursorVisible()) {
  screen_.SetCursorVisible(false);
}

KeptScreenState::~KeptScreenState() {
  screen_.SetColor(fore_, back_);
  screen_.Locate(row_, column_);
  screen_.SetCursorVisible(visible_);
}

Rect PlaceBox(Rect inside, int minWidth, int screenRows) {
  constexpr int kFirstColumn = 2;
  constexpr int kLastColumn = TextScreen::kColumns - 1;
  constexpr int kFirstRow = 3;
  const int lastRow = screenRows - 1;
  int width = std::max(inside.Width(), 1);
  // The growth is split over both sides: left 30 and width 10 with a minimum of 24 become left 23
  // and width 24.
  if (width < minWidth) {
    inside.left -= (minWidth - width) / 2;
    width = minWidth;
  }
  // Sizes are cut before positions are clamped; a wider box would put the upper limit for left
  // below the lower one.
  width = std::min(width, kLastColumn - kFirstColumn + 1);
  const int height = std::clamp(inside.Height(), 1, lastRow - kFirstRow + 1);
  const int left = std::clamp(inside.left, kFirstColumn, kLastColumn - width + 1);
  const int top = std::clamp(inside.top, kFirstRow, lastRow - height + 1);
  return {top, left, top + height - 1, left + width - 1};
}

WindowSettings KitBoxSettings(Rect inside, const DialogLook& look) {
  return {.inside = inside, .look = look.window, .frame = FrameStyle::kDouble, .modal = true};
}

}  // namespace beamlab
