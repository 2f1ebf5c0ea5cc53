// Reads a palette PNG back for the tests: its size, its palette and the index of every pixel.
#pragma once

#include <png.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <vector>

namespace beamlab {

struct PngPicture {
  bool ok = false;
  int width = 0;
  int height = 0;
  int bitDepth = 0;
  int colourType = 0;
  std::vector<png_color> palette;
  std::vector<std::uint8_t> indices;  // row by row, one byte per pixel

  int At(int x, int y) const { return indices[static_cast<size_t>(y * width + x)]; }
};

// Reads `bytes` (a whole PNG file); ok false when they are not a palette PNG.
inline PngPicture ReadPngPicture(const std::vector<std::uint8_t>& bytes) {
  PngPicture picture;
  struct Source {
    const std::vector<std::uint8_t>* bytes;
    size_t at;
  } source{&bytes, 0};
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    return PngPicture{};
  }
  png_set_read_fn(png, &source, [](png_structp p, png_bytep data, png_size_t length) {
    auto* from = static_cast<Source*>(png_get_io_ptr(p));
    if (from->at + length > from->bytes->size()) png_error(p, "short");
    std::copy_n(from->bytes->data() + from->at, length, data);
    from->at += length;
  });
  png_read_info(png, info);
  picture.width = static_cast<int>(png_get_image_width(png, info));
  picture.height = static_cast<int>(png_get_image_height(png, info));
  picture.bitDepth = png_get_bit_depth(png, info);
  picture.colourType = png_get_color_type(png, info);
  png_colorp colours = nullptr;
  int count = 0;
  if (png_get_PLTE(png, info, &colours, &count) != 0) picture.palette.assign(colours, colours + count);
  png_set_packing(png);
  png_read_update_info(png, info);
  picture.indices.resize(static_cast<size_t>(picture.width * picture.height));
  for (int y = 0; y < picture.height; ++y) {
    png_read_row(png, picture.indices.data() + static_cast<size_t>(y * picture.width), nullptr);
  }
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  picture.ok = picture.colourType == PNG_COLOR_TYPE_PALETTE;
  return picture;
}

inline PngPicture ReadPngPicture(const std::filesystem::path& path) {
  std::vector<std::uint8_t> bytes;
  if (std::FILE* file = std::fopen(path.c_str(), "rb")) {
    for (int c; (c = std::fgetc(file)) != EOF;) bytes.push_back(static_cast<std::uint8_t>(c));
    std::fclose(file);
  }
  return ReadPngPicture(bytes);
}

}  // namespace beamlab
