// Text helpers shared by every layer.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace beamlab {

// The text without the `blanks` characters at either end.
std::string_view Trim(std::string_view text, std::string_view blanks = " ");

// The text in lines of at most `width` characters (at least 1), broken at blanks where a
// line has one, else within a word; the blanks at a break are dropped. An empty text is
// one empty line.
std::vector<std::string> WrapText(std::string_view text, size_t width);

}  // namespace beamlab
