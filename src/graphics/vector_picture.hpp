// The graphics page drawn again from its drawn list as a vector picture (SVG or PDF): lines,
// arcs and dots as shapes, texts in an outline font, for hard copies at any size.
#pragma once

#include <string>

#include "graphics/graphics_page.hpp"

namespace beamlab {

enum class VectorFormat { kSvg, kPdf };

// The file's bytes: a width x height picture (pixels in SVG, points in PDF) with the page
// fitted in its 4:3 shape and centred. Throws std::runtime_error when cairo cannot make it.
std::string DrawVectorPicture(const GraphicsPage& page, VectorFormat format, int width, int height);

}  // namespace beamlab
