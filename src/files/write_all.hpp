// Writing bytes to an open file descriptor, all of them or an error.
#pragma once

#include <string_view>

namespace beamlab {

// Writes all of `bytes` to `descriptor`, again after a signal cuts a write short; false with
// errno set on failure.
bool WriteAll(int descriptor, std::string_view bytes);

}  // namespace beamlab
