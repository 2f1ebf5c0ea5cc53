#include "engine/moment_method_modes.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace beamlab {

double DivisionFrequency(double frequency) {
  return std::pow(kDivisionBand, std::ceil(std::log(frequency) / std::log(kDivisionBand)));
}

double ModeWavenumber(int m, double halfLength) { return (2 * m - 1) * std::numbers::pi / (2 * halfLength); }

double FinestHalfPeriod(const ElementModes& modes) {
  return std::numbers::pi / ModeWavenumber(modes.count, modes.halfLength);
}

std::vector<ElementModes> ChooseModes(const EngineGeometry& geometry, double wavelength, int modesPerElement) {
  std::vector<ElementModes> modes(static_cast<size_t>(geometry.count) + 1, {0, 0});
  for (int i = 1; i <= geometry.count; ++i) {
    const double h = geometry.halfLength[i] + kEndCapRadii * geometry.radius[i];
    int count = modesPerElement;
    if (count == 0) {
      const int byWavelength = static_cast<int>(std::ceil(kModesPerWavelength * 2 * h / wavelength));
      // Half period 2h / (2m - 1) no shorter than the radius allows.
      const int byRadius = static_cast<int>((2 * h / (kMinHalfPeriodRadii * geometry.radius[i]) + 1) / 2);
      count = std::max(1, std::min(std::max(kMinModes, byWavelength), byRadius));
    }
    modes[static_cast<size_t>(i)] = {count, h};
  }
  return modes;
}

}  // namespace beamlab
