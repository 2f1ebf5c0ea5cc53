// The graphics page as terminal characters: braille dots for the drawing, and the texts the
// plot printed or drew as real characters over them, so that labels stay readable.
#pragma once

#include <cstdint>
#include <vector>

#include "graphics/graphics_page.hpp"
#include "graphics/page_scaling.hpp"

namespace beamlab {

struct PictureCell {
  bool text = false;
  std::uint8_t code = 0;    // a text's CP437 character
  std::uint8_t dots = 0;    // otherwise the braille dots: bit 0..7 = dots 1..8
  std::uint8_t colour = 0;  // PC colour on black
};

struct CellPicture {
  PictureArea area;
  std::vector<PictureCell> cells;  // area.rows x area.columns, row by row

  const PictureCell& At(int row, int column) const {
    return cells[static_cast<size_t>((row - 1) * area.columns + column - 1)];
  }
};

// The page on `area`: each cell shows 2 x 4 dots, a dot set where any page pixel under it
// is, in the colour most of its dots have (white for the two-colour modes). Texts go at the
// cells nearest to where they were drawn, vertical ones one character a row, read downwards.
CellPicture PageToCells(const GraphicsPage& page, const PictureArea& area);

}  // namespace beamlab
