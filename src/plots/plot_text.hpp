// The texts the plots share: printing at a character cell, labels drawn at a computed
// position, and the line naming the design's file.
#pragma once

#include <string>
#include <string_view>

#include "graphics/graphics_page.hpp"

namespace beamlab {

// A layout coordinate to the nearest pixel, halves to even.
int RoundedPixel(double value);

// Prints `text` with the page's foreground from row `row`, column `column`.
void PrintAt(GraphicsPage& page, int row, int column, std::string_view text);

// Draws `text` (in the drawn-text colour) with its top-left corner at (x, y), both rounded.
void DrawLabel(GraphicsPage& page, std::string_view text, double x, double y);

// The title words of an azimuth pattern over ground: "AZIMUTH AT 14.3 DEG ELEVATION".
std::string AzimuthTitle(double elevation);

// kFileCaption and the design's name; empty when no file is named.
std::string FileLine(const std::string& fileName);

}  // namespace beamlab
