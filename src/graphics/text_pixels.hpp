// Where the pixels of a page text go: the one placement of the plot font's glyphs that the
// page draws with and that every presentation of the drawn list repeats.
#pragma once

#include <cstdint>
#include <span>

#include "graphics/drawn_items.hpp"
#include "graphics/plot_font.hpp"

namespace beamlab {

inline constexpr int kGlyphWidth = 8;
inline constexpr int kDrawnGlyphColumns = 7;  // glyph columns 0..6; a drawn text never draws column 7

// Calls draw(x, y, set) for every pixel `text` covers, in page pixels: a printed text's whole
// cells (set: the glyph's bit), a drawn text's set bits only (set always true). Glyph row j,
// column k (0 the leftmost) of character n (from 0) lands at
//   kRight printed: (x + 8n + k, y + j)       kRight drawn: (x + 8n + 1 + k, y + j)
//   kUp drawn:      (x + j, y - 8(n+1) + 6 - k)   kDown drawn: (x - j, y + 8n + 1 + k)
template <typename Draw>
void ForEachTextPixel(const PageText& text, Draw draw) {
  const bool printed = text.look == PageText::Look::kPrinted;
  const int columns = printed ? kGlyphWidth : kDrawnGlyphColumns;
  int n = 0;
  for (char character : text.text) {
    const std::span<const std::uint8_t> glyph = PlotGlyph(static_cast<std::uint8_t>(character), text.cellHeight);
    for (int j = 0; j < text.cellHeight; ++j) {
      for (int k = 0; k < columns; ++k) {
        const bool set = (glyph[static_cast<size_t>(j)] & (0x80 >> k)) != 0;
        if (!set && !printed) continue;
        switch (text.direction) {
          case PageText::Direction::kRight:
            draw(text.x + kGlyphWidth * n + (printed ? 0 : 1) + k, text.y + j, set);
            break;
          case PageText::Direction::kUp:
            draw(text.x + j, text.y - kGlyphWidth * (n + 1) + 6 - k, set);
            break;
          case PageText::Direction::kDown:
            draw(text.x - j, text.y + kGlyphWidth * n + 1 + k, set);
            break;
        }
      }
    }
    ++n;
  }
}

}  // namespace beamlab
