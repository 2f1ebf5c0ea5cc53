#include "graphics/page_png.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "../common/png_picture.hpp"
#include "files/text_file.hpp"
#include "graphics/pc_palette.hpp"

namespace beamlab {
namespace {

TEST(PagePng, IndicesAreThePagesColourNumbersInThe16ColourPalette) {
  GraphicsPage page(12);
  page.SetPixel(0, 0, 15);
  page.SetPixel(639, 479, 12);
  page.SetPixel(5, 7, 6);
  const PngPicture picture = ReadPngPicture(EncodePagePng(page, PngShape::kScreen));
  ASSERT_TRUE(picture.ok);
  EXPECT_EQ(picture.width, 640);
  EXPECT_EQ(picture.height, 480);
  EXPECT_EQ(picture.bitDepth, 4);
  ASSERT_EQ(picture.palette.size(), 16u);
  EXPECT_EQ(picture.At(0, 0), 15);
  EXPECT_EQ(picture.At(639, 479), 12);
  EXPECT_EQ(picture.At(5, 7), 6);
  EXPECT_EQ(picture.At(1, 0), 0);
  const png_color brown = picture.palette[6];
  EXPECT_EQ(brown.red, 0xAA);
  EXPECT_EQ(brown.green, 0x55);
  EXPECT_EQ(brown.blue, 0);
  EXPECT_EQ(picture.palette[12].red, 0xFF);
  EXPECT_EQ(picture.palette[12].green, 0x55);
}

TEST(PagePng, TwoColourPagesAreBlackAndWhite) {
  for (const int mode : {2, 10, 11}) {
    GraphicsPage page(mode);
    page.SetPixel(3, 4, 9);
    const PngPicture picture = ReadPngPicture(EncodePagePng(page, PngShape::kRaw));
    ASSERT_TRUE(picture.ok) << "mode " << mode;
    EXPECT_EQ(picture.bitDepth, 1);
    ASSERT_EQ(picture.palette.size(), 2u);
    EXPECT_EQ(picture.palette[0].red, 0);
    EXPECT_EQ(picture.palette[1].blue, 0xFF);
    EXPECT_EQ(picture.At(3, 4), 1);
    EXPECT_EQ(picture.At(4, 4), 0);
  }
}

// The 200- and 350-line pages are stretched to 480 rows by repeating rows, so that every page
// row is there and in order; --raw keeps the page's own rows.
TEST(PagePng, ShortPagesAreStretchedByRepeatingRowsOrKeptRaw) {
  for (const int mode : {2, 9}) {
    GraphicsPage page(mode);
    for (int y = 0; y < page.Height(); ++y) page.SetPixel(y % 640, y, 1);
    const PngPicture stretched = ReadPngPicture(EncodePagePng(page, PngShape::kScreen));
    ASSERT_EQ(stretched.height, 480) << "mode " << mode;
    int expectedRow = 0;
    for (int r = 0; r < 480; ++r) {
      int row = -1;
      for (int x = 0; x < 640; ++x) {
        if (stretched.At(x, r) != 0) row = x;
      }
      ASSERT_TRUE(row == expectedRow || row == expectedRow + 1) << "mode " << mode << " picture row " << r;
      expectedRow = row;
    }
    EXPECT_EQ(expectedRow, page.Height() - 1);
    const PngPicture raw = ReadPngPicture(EncodePagePng(page, PngShape::kRaw));
    EXPECT_EQ(raw.height, page.Height());
    EXPECT_EQ(raw.At(17, 17), 1);
  }
}

struct HardCopyTest : ::testing::Test {
  void SetUp() override {
    char pattern[] = "/tmp/beamlab_png_XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    dir = pattern;
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::filesystem::path dir;
  GraphicsPage page{9};
};

TEST_F(HardCopyTest, NeverOverwritesAndNumbersTheNextCopies) {
  std::ofstream(dir / "3EL20M-antenna.png") << "the user's own file";
  const HardCopy second = SaveHardCopy(page, dir, "3EL20M-antenna");
  ASSERT_EQ(second.error, "");
  EXPECT_EQ(second.path, dir / "3EL20M-antenna-2.png");
  EXPECT_EQ(SaveHardCopy(page, dir, "3EL20M-antenna").path, dir / "3EL20M-antenna-3.png");
  std::ifstream kept(dir / "3EL20M-antenna.png");
  std::string text;
  std::getline(kept, text);
  EXPECT_EQ(text, "the user's own file");
  EXPECT_EQ(ReadPngPicture(second.path).height, 480);
}

TEST_F(HardCopyTest, ReportsWhyNothingWasSaved) {
  const HardCopy copy = SaveHardCopy(page, dir / "missing", "X-antenna");
  EXPECT_TRUE(copy.path.empty());
  EXPECT_NE(copy.error, "");
}

// A picture written as beamlab-cli writes its plots: the PNG's bytes through ReplaceFile.
int WritePicture(const GraphicsPage& page, const std::filesystem::path& path) {
  const std::vector<std::uint8_t> png = EncodePagePng(page, PngShape::kRaw);
  return ReplaceFile(path, std::string(png.begin(), png.end()));
}

TEST_F(HardCopyTest, WritingReplacesWholeOrLeavesNothing) {
  std::ofstream(dir / "plot.png") << "old";
  EXPECT_EQ(WritePicture(page, dir / "plot.png"), 0);
  EXPECT_EQ(ReadPngPicture(dir / "plot.png").height, 350);
  EXPECT_NE(WritePicture(page, dir / "missing" / "plot.png"), 0);
  EXPECT_FALSE(std::filesystem::exists(dir / "missing"));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator()), 1);
}

}  // namespace
}  // namespace beamlab
