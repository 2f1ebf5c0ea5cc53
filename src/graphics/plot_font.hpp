// The plot font: 8 x 8 glyphs for text drawn into plots and printed in 8-pixel cells, and
// 8 x 16 glyphs for cells of the 480-line pages; CP437 order, byte j is glyph row j from the
// top, bit 7 the leftmost pixel.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace beamlab {

extern const std::array<std::uint8_t, 256 * 16> kPlotFont8x16;
extern const std::array<std::uint8_t, 256 * 8> kPlotFont8x8;

// The rows of one glyph, `height` 8 or 16.
inline std::span<const std::uint8_t> PlotGlyph(std::uint8_t code, int height) {
  if (height == 16) return std::span<const std::uint8_t>(kPlotFont8x16).subspan(code * 16u, 16);
  return std::span<const std::uint8_t>(kPlotFont8x8).subspan(code * 8u, 8);
}

}  // namespace beamlab
