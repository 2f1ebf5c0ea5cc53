#include "graphics/graphics_text.hpp"

#include <cstdint>
#include <span>
#include <string>

#include "graphics/plot_font.hpp"

namespace beamlab {

namespace {

constexpr int kGlyphSize = 8;
constexpr int kDrawnColumns = 7;  // glyph columns 0..6; bit 0 is never drawn

// Calls draw(j, k) for every set bit of a glyph: row j, column k (k = 0 the leftmost).
template <typename Draw>
void ForEachSetBit(char character, Draw draw) {
  const std::span<const std::uint8_t> glyph = PlotGlyph(static_cast<std::uint8_t>(character), kGlyphSize);
  for (int j = 0; j < kGlyphSize; ++j) {
    for (int k = 0; k < kDrawnColumns; ++k) {
      if (glyph[static_cast<size_t>(j)] & (0x80 >> k)) draw(j, k);
    }
  }
}

}  // namespace

void DrawText(GraphicsPage& page, std::string_view text, int& x, int y) {
  if (text.empty()) return;
  const int start = x;
  for (char character : text) {
    const int left = x;
    ForEachSetBit(character, [&](int j, int k) { page.SetPixel(left + 1 + k, y + j, kDrawnTextColour); });
    x += kGlyphSize;
  }
  page.NoteText({std::string(text), start, y, PageText::Direction::kRight, kDrawnTextColour, kGlyphSize});
}

void DrawTextVertical(GraphicsPage& page, std::string_view text, int x, int& y, PageText::Direction direction,
                      int colour) {
  if (direction == PageText::Direction::kRight) return;
  const int start = y;
  int n = 0;
  for (char character : text) {
    ++n;
    if (direction == PageText::Direction::kUp) {
      const int top = start - kGlyphSize * n;
      ForEachSetBit(character, [&](int j, int k) { page.SetPixel(x + j, top + 6 - k, colour); });
    } else {
      const int top = start + kGlyphSize * (n - 1);
      ForEachSetBit(character, [&](int j, int k) { page.SetPixel(x - j, top + 1 + k, colour); });
    }
  }
  y += kGlyphSize * static_cast<int>(text.size());
  if (text.empty()) return;
  page.NoteText({std::string(text), x, start, direction, colour, kGlyphSize});
}

}  // namespace beamlab
