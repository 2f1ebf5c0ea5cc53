// The new-design dialog: the number of elements, then the default diameter or a new one.
#pragma once

#include <string>

namespace beamlab {

// The element count typed in the new-design dialog, rounded to the nearest integer; 0 when
// it is refused (below 2 or above `maxElements`, including an empty entry).
int NewElementCount(const std::string& typed, int maxElements);

// Whether a typed new diameter is usable: its value must be above 0.
bool NewDiameterAccepted(const std::string& typed);

}  // namespace beamlab
