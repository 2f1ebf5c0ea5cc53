#include "shell/new_design.hpp"

#include "design/numbers.hpp"

namespace beamlab {

int NewElementCount(const std::string& typed, int maxElements) {
  const double value = NumericValue(typed);
  if (!(value > 0 && value <= maxElements + 1)) return 0;
  const long long count = RoundHalfEven(value);
  return count < 2 || count > maxElements ? 0 : static_cast<int>(count);
}

bool NewDiameterAccepted(const std::string& typed) { return NumericValue(typed) > 0; }

}  // namespace beamlab
