#include "graphics/graphics_text.hpp"

#include <string>

#include "graphics/text_pixels.hpp"

namespace beamlab {

int DrawText(GraphicsPage& page, std::string_view text, int x, int y) {
  if (!text.empty()) page.DrawText({std::string(text), x, y, PageText::Direction::kRight, kDrawnTextColour, 8});
  return x + kGlyphWidth * static_cast<int>(text.size());
}

void DrawTextVertical(GraphicsPage& page, std::string_view text, int x, int& y, PageText::Direction direction,
                      int colour) {
  if (direction == PageText::Direction::kRight) return;
  if (!text.empty()) page.DrawText({std::string(text), x, y, direction, colour, 8});
  y += kGlyphWidth * static_cast<int>(text.size());
}

}  // namespace beamlab
