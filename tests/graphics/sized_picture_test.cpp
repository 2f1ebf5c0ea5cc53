#include "graphics/sized_picture.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "graphics/graphics_text.hpp"
#include "graphics/page_scaling.hpp"

namespace beamlab {
namespace {

int At(const IndexedPicture& picture, int x, int y) {
  return picture.pixels[static_cast<size_t>(y) * static_cast<size_t>(picture.width) + static_cast<size_t>(x)];
}

// The rows of the picture that hold `colour`.
std::set<int> RowsOf(const IndexedPicture& picture, int colour) {
  std::set<int> rows;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      if (At(picture, x, y) == colour) rows.insert(y);
    }
  }
  return rows;
}

// Two one-pixel lines on neighbouring rows and a lone dot stay apart at every size, smaller
// than the page too: nothing is dropped or merged.
TEST(SizedPicture, NeighbouringThinLinesAndDotsSurviveEverySize) {
  GraphicsPage page(12);
  page.Line(100, 239, 500, 239, 14);
  page.Line(100, 240, 500, 240, 11);
  page.SetPixel(50, 50, 13);
  for (const int width : {320, 400, 640, 800, 1024, 1600, 1920}) {
    const IndexedPicture picture = DrawSizedPicture(page, width, width * 3 / 4);
    const std::set<int> yellow = RowsOf(picture, 14), cyan = RowsOf(picture, 11);
    ASSERT_FALSE(yellow.empty()) << width;
    ASSERT_FALSE(cyan.empty()) << width;
    EXPECT_LT(*yellow.rbegin(), *cyan.begin()) << width;
    EXPECT_EQ(static_cast<int>(cyan.size()), std::max(1, static_cast<int>(std::lround(width / 640.0))))
        << "one page pixel thick, rounded, at least one (the later line may cover one of the earlier's): " << width;
    EXPECT_FALSE(RowsOf(picture, 13).empty()) << width;
  }
}

TEST(SizedPicture, TextIsThePlotFontScaledByAWholeFactor) {
  GraphicsPage page(12);
  page.SetForeground(15);
  page.Print("H8");
  const IndexedPicture picture = DrawSizedPicture(page, 1600, 1200);  // 2.5 device pixels per page pixel
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 16; ++x) EXPECT_EQ(At(picture, x, y), page.PixelAt(x / 2, y / 2)) << x << "," << y;
  }
  // The second character starts at its own cell, 8 page pixels = 20 device pixels along.
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 16; ++x) EXPECT_EQ(At(picture, 20 + x, y), page.PixelAt(8 + x / 2, y / 2)) << x << "," << y;
  }
}

TEST(SizedPicture, ThePageKeepsItsShapeCentredInAWiderPicture) {
  GraphicsPage page(9);  // 350 tall pixels, shown at 4:3 like the others
  page.Fill(0, 0, 639, 349, 4);
  const IndexedPicture picture = DrawSizedPicture(page, 1000, 480);
  EXPECT_EQ(At(picture, 179, 240), 0);
  EXPECT_EQ(At(picture, 180, 0), 4);
  EXPECT_EQ(At(picture, 819, 479), 4);
  EXPECT_EQ(At(picture, 820, 240), 0);
  EXPECT_TRUE(DrawSizedPicture(page, 0, 100).pixels.empty());
}

TEST(FitWindowPicture, TheWholeWindowOrTheTerminalsLargestPictureCentred) {
  const struct {
    int columns, rows, cellWidth, cellHeight, maxWidth, maxHeight;
    WindowPicture expected;
  } cases[] = {
      {80, 49, 8, 19, 0, 0, {1, 640, 931}},          // kitty at 80 x 50: every pixel but the notice row
      {240, 74, 8, 19, 0, 0, {1, 1920, 1406}},       // maximised
      {240, 74, 8, 19, 1000, 1000, {58, 1000, 1000}},  // xterm's largest sixel picture, centred across
      {0, 24, 8, 16, 0, 0, {1, 0, 0}},
  };
  for (const auto& c : cases) {
    const WindowPicture picture = FitWindowPicture(c.columns, c.rows, c.cellWidth, c.cellHeight, c.maxWidth, c.maxHeight);
    EXPECT_EQ(picture.left, c.expected.left) << c.columns;
    EXPECT_EQ(picture.width, c.expected.width) << c.columns;
    EXPECT_EQ(picture.height, c.expected.height) << c.columns;
  }
}

}  // namespace
}  // namespace beamlab
