// Drawing helpers over the text screen: rectangles, frames, clipped text and saved cells.
#pragma once

#include <string_view>
#include <vector>

#include "ui_kit/text_screen.hpp"

namespace beamlab {

// Rows and columns count from 1; both edges belong to the rectangle.
struct Rect {
  int top = 0;
  int left = 0;
  int bottom = 0;
  int right = 0;
  int Height() const { return bottom - top + 1; }
  int Width() const { return right - left + 1; }
  bool Contains(int row, int column) const { return row >= top && row <= bottom && column >= left && column <= right; }
  Rect Grown(int cells) const { return {top - cells, left - cells, bottom + cells, right + cells}; }
};

// CP437 line-drawing characters.
namespace cp437 {
inline constexpr unsigned char kCheckMark = 251;
inline constexpr unsigned char kCloseBox = 254;
inline constexpr unsigned char kSizeMark = 177;
inline constexpr unsigned char kArrowUp = 24;
inline constexpr unsigned char kArrowDown = 25;
inline constexpr unsigned char kScrollTrack = 176;
inline constexpr unsigned char kScrollThumb = 219;
}  // namespace cp437

// The lines a frame is drawn with; a frame of no lines is blanks in the frame colours.
enum class FrameStyle { kSingle, kDouble, kNone };

// The characters of one frame style.
struct FrameChars {
  unsigned char topLeft, topRight, bottomLeft, bottomRight, horizontal, vertical;
  unsigned char ruleLeft, ruleRight, ruleLine;  // a single rule joined to the frame
};
FrameChars FrameCharsOf(FrameStyle style);

// Puts text at a position in the given colours without moving the cursor; cells off the
// screen, or right of `lastColumn`, are left out.
void PutText(TextScreen& screen, int row, int column, std::string_view text, int fore, int back,
             int lastColumn = TextScreen::kColumns);
void FillRect(TextScreen& screen, const Rect& rect, unsigned char code, int fore, int back);
// A frame on the edge of `outer`: top and left lines in `highlight`, bottom and right lines in
// `fore`, all on `back`.
void DrawFrame(TextScreen& screen, const Rect& outer, FrameStyle style, int fore, int back, int highlight);

// The cells of a rectangle, row by row (cells off the screen read as blanks and are not
// written back).
std::vector<TextCell> SaveCells(const TextScreen& screen, const Rect& rect);
void RestoreCells(TextScreen& screen, const Rect& rect, const std::vector<TextCell>& cells);

}  // namespace beamlab
