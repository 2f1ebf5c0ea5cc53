/*
 * Trims and wraps text; Trim returns a view into the caller's characters, which must outlive it,
 * while wrapped lines are copies.
 */
#include "design/text.hpp"

#include <algorithm>

namespace beamlab {

std::string_view Trim(std::string_view text, std::string_view blanks) {
  const size_t first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::vector<std::string> WrapText(std::string_view text, size_t width) {
  // A width of 0 would cut nothing and loop forever.
  width = std::max<size_t>(width, 1);
  std::vector<std::string> lines;
  text = Trim(text);
  while (text.size() > width) {
    // The search includes index `width`, so "abcde fg" at width 5 keeps "abcde" whole.
    size_t cut = text.rfind(' ', width);
    if (cut == std::string_view::npos || cut == 0) cut = width;
    lines.emplace_back(Trim(text.substr(0, cut)));
    text = Trim(text.substr(cut));
  }
  lines.emplace_back(text);
  return lines;
}

}  // namespace beamlab
