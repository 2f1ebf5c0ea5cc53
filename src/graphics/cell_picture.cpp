#include "graphics/cell_picture.hpp"

#include <algorithm>
#include <array>

#include "graphics/pc_palette.hpp"

namespace beamlab {

namespace {

constexpr int kDotColumns = 2;
constexpr int kDotRows = 4;
// Braille dot bits by dot row (0..3) and dot column (0..1).
constexpr std::array<std::array<std::uint8_t, 2>, 4> kDotBits = {{{0x01, 0x08}, {0x02, 0x10}, {0x04, 0x20}, {0x40, 0x80}}};

int ShownColour(const GraphicsPage& page, int colour) { return page.Layout().Colour() ? colour & 15 : pc::kWhite; }

void PlaceTexts(const GraphicsPage& page, CellPicture& picture) {
  const PictureArea& area = picture.area;
  // The cell holding page pixel (x, y).
  const auto column = [&](int x) { return 1 + static_cast<int>(static_cast<long long>(x) * area.columns / page.Width()); };
  const auto row = [&](int y) { return 1 + static_cast<int>(static_cast<long long>(y) * area.rows / page.Height()); };
  const auto put = [&](int r, int c, std::uint8_t code, int colour) {
    if (r < 1 || c < 1 || r > area.rows || c > area.columns) return;
    PictureCell& cell = picture.cells[static_cast<size_t>((r - 1) * area.columns + c - 1)];
    cell = {true, code, 0, static_cast<std::uint8_t>(ShownColour(page, colour))};
  };
  constexpr int kHalfGlyph = 4;
  for (const PageText& text : page.Texts()) {
    const int length = static_cast<int>(text.text.size());
    for (int i = 0; i < length; ++i) {
      const std::uint8_t code = static_cast<std::uint8_t>(text.text[static_cast<size_t>(i)]);
      switch (text.direction) {
        case PageText::Direction::kRight: {
          // Cells are wider than the page's: a text is kept whole within the picture.
          const int first = std::max(1, std::min(column(text.x + kHalfGlyph), area.columns - length + 1));
          put(row(text.y + text.cellHeight / 2), first + i, code, text.colour);
          break;
        }
        case PageText::Direction::kUp:  // ends just above y
          put(row(text.y - kHalfGlyph) - (length - 1) + i, column(text.x + kHalfGlyph), code, text.colour);
          break;
        case PageText::Direction::kDown:
          put(row(text.y + kHalfGlyph) + i, column(text.x - kHalfGlyph), code, text.colour);
          break;
      }
    }
  }
}

}  // namespace

CellPicture PageToCells(const GraphicsPage& page, const PictureArea& area) {
  CellPicture picture{area, std::vector<PictureCell>(static_cast<size_t>(std::max(area.rows * area.columns, 0)))};
  if (picture.cells.empty()) return picture;
  const int dotWidth = area.columns * kDotColumns;
  const std::vector<std::uint8_t> dots = ScalePage(page, dotWidth, area.rows * kDotRows);
  for (int r = 0; r < area.rows; ++r) {
    for (int c = 0; c < area.columns; ++c) {
      PictureCell& cell = picture.cells[static_cast<size_t>(r * area.columns + c)];
      std::array<int, 16> counts{};
      for (int dy = 0; dy < kDotRows; ++dy) {
        for (int dx = 0; dx < kDotColumns; ++dx) {
          const std::uint8_t colour =
              dots[static_cast<size_t>((r * kDotRows + dy) * dotWidth + c * kDotColumns + dx)];
          if (colour == 0) continue;
          cell.dots = static_cast<std::uint8_t>(cell.dots | kDotBits[static_cast<size_t>(dy)][static_cast<size_t>(dx)]);
          ++counts[colour];
        }
      }
      const auto most = std::max_element(counts.begin(), counts.end());
      if (cell.dots != 0) cell.colour = static_cast<std::uint8_t>(ShownColour(page, static_cast<int>(most - counts.begin())));
    }
  }
  PlaceTexts(page, picture);
  return picture;
}

}  // namespace beamlab
