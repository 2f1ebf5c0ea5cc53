// Text helpers shared by every layer.
#pragma once

#include <string_view>

namespace beamlab {

// The text without the `blanks` characters at either end.
std::string_view Trim(std::string_view text, std::string_view blanks = " ");

}  // namespace beamlab
