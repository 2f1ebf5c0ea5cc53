// Lines of text built item by item at given columns, as the result tables and the printed
// report lay them out; the screen and beamlab-cli print the same lines.
#pragma once

#include <string>
#include <string_view>

namespace beamlab {

// Width of a print zone of the report.
inline constexpr int kPrintZoneWidth = 14;

class ColumnText {
 public:
  // Puts `text` so that it starts at `column` (counted from 1). When the line already
  // reaches that column the text follows after one blank, so nothing is overwritten.
  ColumnText& At(int column, std::string_view text);
  // Puts `text` at the start of the next print zone (columns 1, 15, 29, ...) that the line
  // has not passed yet.
  ColumnText& NextZone(std::string_view text);
  // Appends `text` where the line ends.
  ColumnText& Then(std::string_view text);

  const std::string& Text() const { return line_; }

 private:
  std::string line_;
};

}  // namespace beamlab
