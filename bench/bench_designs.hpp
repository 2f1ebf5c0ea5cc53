// Yagi designs of any size for the benchmarks: a 20 m band reflector, driver and
// directors 0.15 wavelength apart, 1 inch tubing.
#pragma once

#include "design/design.hpp"

namespace beamlab::bench {

inline EngineGeometry YagiOf(int elements) {
  EngineGeometry geometry(elements);
  geometry.count = elements;
  for (int i = 1; i <= elements; ++i) {
    geometry.halfLength[i] = i == 1 ? 5.335 : i == 2 ? 5.085 : 4.8 - 0.005 * (i - 3);
    geometry.position[i] = 3.2 * (i - 1);
    geometry.radius[i] = 0.0127;
  }
  return geometry;
}

inline constexpr double kBenchFrequency = 14.175;

}  // namespace beamlab::bench
