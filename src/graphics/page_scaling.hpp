// The graphics page fitted to a terminal: the largest area of character cells with the
// page's 4:3 shape, the pixel picture a window of cells holds, and the page resampled to
// another size so that thin lines survive.
#pragma once

#include <cstdint>
#include <vector>

#include "graphics/graphics_page.hpp"

namespace beamlab {

// Where a picture goes on the terminal: columns `left` .. left + columns - 1 (from 1) of
// rows 1 .. rows.
struct PictureArea {
  int left = 1;
  int columns = 0;
  int rows = 0;
};

// The largest 4:3 area within `columns` x `rows` cells of cellWidth x cellHeight pixels (or
// of any unit: only their ratio counts), centred across.
PictureArea FitPicture(int columns, int rows, int cellWidth, int cellHeight);

// A picture in pixels for a window of character cells, and the column (from 1) it starts at
// on the top row.
struct WindowPicture {
  int left = 1;
  int width = 0;
  int height = 0;
};

// The picture that fills `columns` x `rows` cells of cellWidth x cellHeight pixels, the page
// to be fitted inside it at 4:3 and centred; no wider or taller than maxWidth x maxHeight
// where those are above 0 (a terminal's largest picture), then centred across as nearly as
// whole cells allow.
WindowPicture FitWindowPicture(int columns, int rows, int cellWidth, int cellHeight, int maxWidth, int maxHeight);

// The page resampled to width x height: each target pixel takes the colour most of the page
// pixels under it have, not counting colour 0, so that a one-pixel line is never dropped.
std::vector<std::uint8_t> ScalePage(const GraphicsPage& page, int width, int height);

}  // namespace beamlab
