// The graphics page drawn again from its drawn list at any pixel size: the page fitted with
// its 4:3 shape and centred, sharp (every pixel one of the page's colour numbers), for the
// terminal pictures and sized PNG hard copies.
#pragma once

#include <cstdint>
#include <vector>

#include "graphics/graphics_page.hpp"

namespace beamlab {

// Colour numbers of the page's palette, row by row from the top.
struct IndexedPicture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;
};

// The page drawn at width x height pixels (nothing for a size of 0 or less): lines and dots
// a whole number of pixels thick, text in the plot font scaled by whole factors.
IndexedPicture DrawSizedPicture(const GraphicsPage& page, int width, int height);

}  // namespace beamlab
