/*
 * Builds one line left to right in a string that only grows; calls return the object, so they
 * chain.
 */
#include "operations/column_text.hpp"

namespace beamlab {

ColumnText& ColumnText::At(int column, std::string_view text) {
  const size_t start = static_cast<size_t>(column - 1);
  if (line_.size() < start) {
    line_.append(start - line_.size(), ' ');
  } else if (line_.size() > start) {
    line_ += ' ';
  }
  line_ += text;
  return *this;
}

ColumnText& ColumnText::NextZone(std::string_view text) {
  const size_t used = line_.size();
  // Rounds up to a multiple of 14: 15 characters give column 29, exactly 14 give 15.
  const size_t zone = (used + kPrintZoneWidth - 1) / kPrintZoneWidth * kPrintZoneWidth;
  return At(static_cast<int>(zone) + 1, text);
}

ColumnText& ColumnText::Then(std::string_view text) {
  line_ += text;
  return *this;
}

}  // namespace beamlab
