// The design's name as the plots show it: its file name without the extension.
#pragma once

#include <string>

namespace beamlab {

// The design file name without its last four characters (its ".INP"); empty for none.
std::string DesignNameOf(const std::string& fileName);

}  // namespace beamlab
