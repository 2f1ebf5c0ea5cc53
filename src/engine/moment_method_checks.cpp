#include "engine/moment_method_checks.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "engine/engine.hpp"
#include "engine/engine_checks.hpp"

namespace beamlab {

namespace {

// Three significant digits with a point whatever the locale: "2.13", "0.012".
std::string Text(double value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 3);
  return std::string(buffer, result.ptr);
}

}  // namespace

void CheckMomentMethodInputs(const EngineGeometry& geometry, double frequency, double wavelength,
                             const std::vector<WireSegmentation>& segmentation) {
  const int n = geometry.count;
  const std::string at = " at " + MhzText(frequency) + " MHz";
  int unknowns = 0;
  for (int i = 1; i <= n; ++i) {
    const std::string element = "Element " + std::to_string(i);
    const double a = geometry.radius[i];
    const WireSegmentation& wire = segmentation[static_cast<size_t>(i)];
    if (a > kMaxRadiusWavelengths * wavelength) {
      throw EngineFault(element + ": the diameter is " + Text(2 * a / wavelength) +
                        " wavelengths" + at + "; the moment method takes at most " +
                        Text(2 * kMaxRadiusWavelengths) + " (a thin wire)");
    }
    if (wire.segment < kMinSegmentRadii * a) {
      throw EngineFault(element + ": its " + std::to_string(2 * wire.halfSegments) + " segments are " +
                        Text(wire.segment / a) + " wire radii long; the moment method needs at least " +
                        Text(kMinSegmentRadii) + " (fewer segments, or a thinner or longer element)");
    }
    unknowns += wire.halfSegments;
  }
  if (unknowns > kMaxUnknowns) {
    throw EngineFault("The moment method would solve for " + std::to_string(unknowns) +
                      " currents; at most " + std::to_string(kMaxUnknowns) + " (fewer segments)");
  }
  for (int i = 1; i <= n; ++i) {
    for (int j = i + 1; j <= n; ++j) {
      const double distance = std::fabs(geometry.position[i] - geometry.position[j]);
      const double larger = std::max(geometry.radius[i], geometry.radius[j]);
      if (distance < kMinSpacingRadii * larger) {
        throw EngineFault("Elements " + std::to_string(i) + " and " + std::to_string(j) + " are " +
                          Text(distance / larger) + " wire radii apart; the moment method needs at least " +
                          Text(kMinSpacingRadii));
      }
    }
  }
}

}  // namespace beamlab
