// What the plot tests read from a drawn page: the texts placed on it, and a picture of it
// saved beside the build for a look by eye.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "files/text_file.hpp"
#include "graphics/graphics_page.hpp"
#include "graphics/page_png.hpp"

namespace beamlab {

// The texts printed or drawn with their top-left (or, reading upwards, bottom) pixel.
inline std::vector<PageText> TextsAt(const GraphicsPage& page, int x) {
  std::vector<PageText> texts;
  for (const PageText& placed : page.Texts()) {
    if (placed.x == x) texts.push_back(placed);
  }
  return texts;
}

inline const PageText* FindPageText(const GraphicsPage& page, const std::string& text) {
  for (const PageText& placed : page.Texts()) {
    if (placed.text == text) return &placed;
  }
  return nullptr;
}

// Writes the page to <build>/plot-pictures/<name>.png.
inline void SavePicture(const GraphicsPage& page, const std::string& name) {
  const std::filesystem::path directory = std::filesystem::path(BEAMLAB_BINARY_DIR) / "plot-pictures";
  std::filesystem::create_directories(directory);
  const std::vector<std::uint8_t> png = EncodePagePng(page, PngShape::kScreen);
  ReplaceFile(directory / (name + ".png"), std::string(png.begin(), png.end()));
}

}  // namespace beamlab
