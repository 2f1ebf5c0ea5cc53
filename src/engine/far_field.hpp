// The far field of the element currents in one direction of a principal plane: forward
// gain in dBi and front-to-back ratio, with the stacking and ground terms of a pattern.
#pragma once

#include "design/design.hpp"
#include "engine/engine.hpp"

namespace beamlab {

inline constexpr double kDegreesPerRadian = 57.29577951;
// 2 pi to the model's ten digits, as the wavenumbers and the phase of the far field use it.
inline constexpr double kTwoPi = 6.283185308;
// The angle 0 is evaluated as this, so that no direction is exactly along an axis.
inline constexpr double kZeroAngle = 1e-12;
// The gain given to directions along the elements in the E-plane.
inline constexpr double kAlongElementsGain = -49;

// log10 as the engine takes it: ln(x) x 0.434294481.
double EngineLog10(double x);

struct PlaneAngles {
  double theta;  // E-plane angle (azimuth) in radians (0 in the H-plane)
  double phi;    // elevation in radians (in the E-plane 0, or the azimuth cut's elevation)
};

// The direction of plane angle `angle` (degrees): in the E-plane raised to the settings'
// elevation, phi is that elevation.
PlaneAngles PlaneAnglesOf(double angle, const PatternSettings& settings);

// Evaluates plane angle `angle` (degrees; 0 is replaced by kZeroAngle in place) for the
// currents in `tables`: sets tables.forwardGain and, where the mirrored field is not zero,
// tables.frontToBack. `verticalCount` is the number of ground terms (1 in free space).
void EvaluateDirection(double& angle, const EngineGeometry& geometry, const PatternSettings& settings,
                       int verticalCount, EngineTables& tables);

}  // namespace beamlab
