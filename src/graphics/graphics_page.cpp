#include "graphics/graphics_page.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "graphics/plot_font.hpp"

namespace beamlab {

namespace {

constexpr double kFullTurn = 2.0 * std::numbers::pi;

// Nearest pixel, halves to even (the default rounding mode).
int ToPixel(double value) {
  if (!std::isfinite(value) || std::fabs(value) > 1e6) return value < 0 ? -1000000 : 1000000;
  return static_cast<int>(std::nearbyint(value));
}

}  // namespace

GraphicsPage::GraphicsPage(int mode) : layout_(&LayoutOfMode(mode)) { SetMode(mode); }

void GraphicsPage::SetMode(int mode) {
  layout_ = &LayoutOfMode(mode);
  pixels_.assign(static_cast<size_t>(Width() * Height()), 0);
  foreground_ = layout_->highestColour;
  Clear();
}

void GraphicsPage::Clear() {
  std::fill(pixels_.begin(), pixels_.end(), 0);
  texts_.clear();
  cursorRow_ = 1;
  cursorColumn_ = 1;
  ++version_;
}

int GraphicsPage::ClampColour(int colour) const { return std::clamp(colour, 0, layout_->highestColour); }

void GraphicsPage::SetPixel(int x, int y, int colour) {
  if (x < 0 || y < 0 || x >= Width() || y >= Height()) return;
  pixels_[static_cast<size_t>(y * Width() + x)] = static_cast<std::uint8_t>(ClampColour(colour));
  ++version_;
}

void GraphicsPage::Plot(double x, double y, int colour) { SetPixel(ToPixel(x), ToPixel(y), colour); }

int GraphicsPage::PixelAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= Width() || y >= Height()) return 0;
  return pixels_[static_cast<size_t>(y * Width() + x)];
}

// Bresenham between the rounded ends. Ends far outside the page are walked only while the
// line can still reach it, so a wild coordinate costs nothing.
void GraphicsPage::Line(double x1, double y1, double x2, double y2, int colour, std::uint16_t style) {
  int x = ToPixel(x1), y = ToPixel(y1);
  const int xEnd = ToPixel(x2), yEnd = ToPixel(y2);
  const int dx = std::abs(xEnd - x), dy = -std::abs(yEnd - y);
  const int sx = x < xEnd ? 1 : -1, sy = y < yEnd ? 1 : -1;
  long long error = static_cast<long long>(dx) + dy;
  int bit = 15;
  for (long long steps = 0; steps <= 4LL * (Width() + Height()) + std::max<long long>(dx, -dy); ++steps) {
    if (style & (1u << bit)) SetPixel(x, y, colour);
    bit = bit == 0 ? 15 : bit - 1;
    if (x == xEnd && y == yEnd) return;
    const long long twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      x += sx;
    }
    if (twice <= dx) {
      error += dx;
      y += sy;
    }
  }
}

// Points close enough that neighbours touch: one step per half pixel of the larger radius.
void GraphicsPage::EllipseArc(double cx, double cy, double xRadius, double yRadius, double start, double end,
                              int colour) {
  if (!std::isfinite(start) || !std::isfinite(end)) return;
  if (end < start) end += kFullTurn * std::ceil((start - end) / kFullTurn);
  const double radius = std::max(std::fabs(xRadius), std::fabs(yRadius));
  const double sweep = std::min(end - start, kFullTurn);
  const int steps = std::clamp(static_cast<int>(std::ceil(sweep * radius * 2.0)), 1, 100000);
  for (int i = 0; i <= steps; ++i) {
    const double angle = start + sweep * i / steps;
    Plot(cx + xRadius * std::cos(angle), cy - yRadius * std::sin(angle), colour);
  }
}

void GraphicsPage::Circle(double cx, double cy, double radius, int colour) {
  CircleArc(cx, cy, radius, 0.0, kFullTurn, colour);
}

void GraphicsPage::CircleArc(double cx, double cy, double radius, double start, double end, int colour) {
  EllipseArc(cx, cy, radius, radius * layout_->ellipseAspect, start, end, colour);
}

void GraphicsPage::SetForeground(int colour) { foreground_ = ClampColour(colour); }

void GraphicsPage::Locate(int row, int column) {
  cursorRow_ = std::max(row, 1);
  cursorColumn_ = std::clamp(column, 1, kColumns);
}

void GraphicsPage::PrintCell(std::uint8_t code, int row, int column) {
  const int cellHeight = layout_->cellHeight;
  const int left = (column - 1) * kCellWidth, top = (row - 1) * cellHeight;
  const std::span<const std::uint8_t> glyph = PlotGlyph(code, cellHeight);
  for (int j = 0; j < cellHeight; ++j) {
    for (int k = 0; k < kCellWidth; ++k) {
      SetPixel(left + k, top + j, (glyph[static_cast<size_t>(j)] & (0x80 >> k)) ? foreground_ : 0);
    }
  }
}

void GraphicsPage::Print(std::string_view text) {
  const int cellHeight = layout_->cellHeight;
  int runStart = cursorColumn_;
  std::string run;
  const auto noteRun = [&] {
    if (run.empty()) return;
    const int left = (runStart - 1) * kCellWidth, top = (cursorRow_ - 1) * cellHeight;
    ForgetTextsUnder(left, top, left + kCellWidth * static_cast<int>(run.size()) - 1, top + cellHeight - 1);
    texts_.push_back({run, left, top, PageText::Direction::kRight, foreground_, cellHeight});
    run.clear();
  };
  for (char c : text) {
    if (cursorColumn_ > kColumns) {
      noteRun();
      ++cursorRow_;
      cursorColumn_ = runStart = 1;
    }
    PrintCell(static_cast<std::uint8_t>(c), cursorRow_, cursorColumn_);
    run += c;
    ++cursorColumn_;
  }
  noteRun();
}

void GraphicsPage::ForgetTextsUnder(int left, int top, int right, int bottom) {
  std::erase_if(texts_, [&](const PageText& placed) {
    if (placed.direction != PageText::Direction::kRight) return false;
    const int placedRight = placed.x + kCellWidth * static_cast<int>(placed.text.size()) - 1;
    const int placedBottom = placed.y + placed.cellHeight - 1;
    return placed.x <= right && placedRight >= left && placed.y <= bottom && placedBottom >= top;
  });
}

void GraphicsPage::NoteText(PageText text) {
  const auto same = [&](const PageText& placed) {
    return placed.text == text.text && placed.x == text.x && placed.y == text.y && placed.direction == text.direction;
  };
  std::erase_if(texts_, same);
  if (text.colour != 0 && !text.text.empty()) texts_.push_back(std::move(text));
  ++version_;
}

}  // namespace beamlab
