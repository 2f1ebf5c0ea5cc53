#include "interop/plain_number.hpp"

#include <cmath>

namespace beamlab {

double RoundToSignificant(double value, int digits) {
  if (value == 0 || !std::isfinite(value)) return value;
  const int decimals = digits - 1 - static_cast<int>(std::floor(std::log10(std::fabs(value))));
  // Scaling by an exact power of ten and dividing back gives the double nearest the decimal.
  if (decimals >= 0) {
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
  }
  const double scale = std::pow(10.0, -decimals);
  return std::round(value / scale) * scale;
}

}  // namespace beamlab
