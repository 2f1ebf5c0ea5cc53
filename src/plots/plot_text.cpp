#include "plots/plot_text.hpp"

#include "design/design_file.hpp"
#include "design/numbers.hpp"
#include "design/text.hpp"
#include "plots/design_name.hpp"
#include "graphics/graphics_text.hpp"

namespace beamlab {

int RoundedPixel(double value) { return static_cast<int>(RoundHalfEven(value)); }

void PrintAt(GraphicsPage& page, int row, int column, std::string_view text) {
  page.Locate(row, column);
  page.Print(text);
}

void DrawLabel(GraphicsPage& page, std::string_view text, double x, double y) {
  DrawText(page, text, RoundedPixel(x), RoundedPixel(y));
}

std::string AzimuthTitle(double elevation) {
  return "AZIMUTH AT " + std::string(Trim(FormatPicture(elevation, "##.#"))) + " DEG ELEVATION";
}

std::string FileLine(const std::string& fileName) {
  return fileName.empty() ? std::string() : kFileCaption + DesignNameOf(fileName);
}

}  // namespace beamlab
