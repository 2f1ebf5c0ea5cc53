#include "engine/moment_method_segments.hpp"

#include <algorithm>
#include <cmath>

namespace beamlab {

double DivisionFrequency(double frequency) {
  return std::pow(kDivisionBand, std::ceil(std::log(frequency) / std::log(kDivisionBand)));
}

std::vector<WireSegmentation> ChooseSegmentation(const EngineGeometry& geometry, double wavelength,
                                                 int basisFunctions) {
  std::vector<WireSegmentation> segmentation(static_cast<size_t>(geometry.count) + 1, {0, 0});
  const double longest = wavelength / kSegmentsPerWavelength;
  for (int i = 1; i <= geometry.count; ++i) {
    const double h = geometry.halfLength[i] + kEndCapRadii * geometry.radius[i];
    const int byWavelength = std::max(kMinHalfSegments, static_cast<int>(std::ceil(h / longest)));
    const int byRadius = std::max(1, static_cast<int>(h / (kMinSegmentRadii * geometry.radius[i])));
    // N basis functions need N + 1 segments, half of them on each side of the centre node.
    const int half = basisFunctions > 0 ? basisFunctions / 2 + 1 : std::min(byWavelength, byRadius);
    segmentation[static_cast<size_t>(i)] = {half, h / half};
  }
  return segmentation;
}

}  // namespace beamlab
