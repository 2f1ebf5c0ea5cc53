// The graphics page for terminals that show sixel images, in the page's own fixed palette.
#pragma once

#include <string>

#include "graphics/graphics_page.hpp"

namespace beamlab {

// The sixel sequence of the page drawn at width x height pixels (DrawSizedPicture).
std::string SixelImage(const GraphicsPage& page, int width, int height);

}  // namespace beamlab
