#include "ui_kit/screen_cells.hpp"

namespace beamlab {

namespace {
TextCell Cell(unsigned char code, int fore, int back) {
  return TextCell{code, static_cast<std::uint8_t>(fore & 15), static_cast<std::uint8_t>(back & 15)};
}
bool OnScreen(const TextScreen& screen, int row, int column) {
  return row >= 1 && row <= screen.Rows() && column >= 1 && column <= TextScreen::kColumns;
}
}  // namespace

FrameChars FrameCharsOf(FrameStyle style) {
  switch (style) {
    case FrameStyle::kSingle:
      return {218, 191, 192, 217, 196, 179, 195, 180, 196};
    case FrameStyle::kDouble:
      return {201, 187, 200, 188, 205, 186, 199, 182, 196};
    case FrameStyle::kNone:
      break;
  }
  return {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', 196};
}

void PutText(TextScreen& screen, int row, int column, std::string_view text, int fore, int back, int lastColumn) {
  for (char c : text) {
    if (column > lastColumn) break;
    screen.Put(row, column, Cell(static_cast<unsigned char>(c), fore, back));
    ++column;
  }
}

void FillRect(TextScreen& screen, const Rect& rect, unsigned char code, int fore, int back) {
  for (int row = rect.top; row <= rect.bottom; ++row) {
    for (int column = rect.left; column <= rect.right; ++column) screen.Put(row, column, Cell(code, fore, back));
  }
}

void DrawFrame(TextScreen& screen, const Rect& outer, FrameStyle style, int fore, int back, int highlight) {
  const FrameChars chars = FrameCharsOf(style);
  for (int column = outer.left + 1; column < outer.right; ++column) {
    screen.Put(outer.top, column, Cell(chars.horizontal, highlight, back));
    screen.Put(outer.bottom, column, Cell(chars.horizontal, fore, back));
  }
  for (int row = outer.top + 1; row < outer.bottom; ++row) {
    screen.Put(row, outer.left, Cell(chars.vertical, highlight, back));
    screen.Put(row, outer.right, Cell(chars.vertical, fore, back));
  }
  screen.Put(outer.top, outer.left, Cell(chars.topLeft, highlight, back));
  screen.Put(outer.top, outer.right, Cell(chars.topRight, highlight, back));
  screen.Put(outer.bottom, outer.left, Cell(chars.bottomLeft, highlight, back));
  screen.Put(outer.bottom, outer.right, Cell(chars.bottomRight, fore, back));
}

std::vector<TextCell> SaveCells(const TextScreen& screen, const Rect& rect) {
  std::vector<TextCell> cells;
  cells.reserve(static_cast<size_t>(rect.Height() * rect.Width()));
  for (int row = rect.top; row <= rect.bottom; ++row) {
    for (int column = rect.left; column <= rect.right; ++column) {
      cells.push_back(OnScreen(screen, row, column) ? screen.At(row, column) : TextCell{});
    }
  }
  return cells;
}

void RestoreCells(TextScreen& screen, const Rect& rect, const std::vector<TextCell>& cells) {
  size_t index = 0;
  for (int row = rect.top; row <= rect.bottom; ++row) {
    for (int column = rect.left; column <= rect.right; ++column) screen.Put(row, column, cells[index++]);
  }
}

}  // namespace beamlab
