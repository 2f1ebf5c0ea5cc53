// Scaling a design to another frequency and element diameter: each length corrected for
// the new slenderness so the element keeps its self impedance, spacings scaled or kept.
#pragma once

#include <string>

#include "design/design.hpp"
#include "operations/maximize.hpp"
#include "operations/sweep_settings.hpp"

namespace beamlab {

struct ScaleRequest {
  double currentFrequency;  // MHz
  double newFrequency;      // MHz
  double newDiameter;       // in the design's diameter unit
  bool scaleSpacings;       // true: spacings follow the frequency; false: the boom stays
};

struct ScaleOutcome {
  bool done;            // false: the cells are as they were
  std::string refusal;  // why not, for the user
  double ratio;         // ScaleRatio, current / new frequency, when done
};

// Slenderness of an element of diameter d (design's diameter unit) at f MHz: 23605.752 / (f d).
double Slenderness(double frequency, double diameter);

// The length in wavelengths that keeps the self impedance of an element of `lengthInWaves`
// whose slenderness goes from oldSlenderness (already rounded) to newSlenderness.
double SlendernessCorrectedLength(double lengthInWaves, double oldSlenderness, double newSlenderness);

// Rewrites every element's length, spacing (when asked) and diameter cell as number text.
// Refuses, changing nothing, a frequency or new diameter that is not positive, and an old
// element whose rounded slenderness does not fit 1..32767 or whose corrected length is not a
// finite number.
ScaleOutcome ScaleDesign(Design& design, const ScaleRequest& request);

// What a scaled design forgets: the default diameter, the analysis frequency, the frequency
// text, the band and centre frequencies, and the maximize's kept centre.
void ForgetFrequencies(Design& design, SweepSettings& settings, MaximizeState& maximize);

}  // namespace beamlab
