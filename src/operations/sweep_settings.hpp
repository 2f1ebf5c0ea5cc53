// What the frequency commands remember between runs: the band edges, the sweep's start and
// increment, the centre frequency and the text of the frequency last analysed.
#pragma once

#include <array>
#include <string>

#include "design/design.hpp"

namespace beamlab {

inline constexpr int kLowerBandEdge = 1;
inline constexpr int kBandCenter = 2;
inline constexpr int kUpperBandEdge = 3;

struct SweepSettings {
  std::string freqText;            // the frequency last analysed, as number text
  double lastCenterFreq = 0;       // MHz: the default centre for later commands
  double startFreq = 0;            // MHz: first step of the sweep
  double freqStep = 0;             // MHz between steps; 0 = none chosen yet
  int defaultSteps = 0;            // 10 or 20: where the default centre lies
  std::array<double, 4> bandFreqs{};  // 1 lower VSWR, 2 centre, 3 upper VSWR frequency; 0 = not set
  double bandSelector = 0;         // whole MHz from which the band edges were last chosen
  bool sweepAborted = false;       // the last sweep was stopped with Esc
  int stepIndex = 1;               // 1-based step being computed
};

// What a new or discarded design forgets: the frequency text, the band and the centre.
void ClearSweepSettings(SweepSettings& settings);

// Default band edges. With no frequency chosen the band is guessed from the reflector
// (75.3 / its half-length in metres) and becomes the frequency; otherwise it follows the
// centre frequency. Known amateur bands get their edges; another band, while no increment
// is chosen, spans the whole MHz of the centre.
void SetBandEdges(SweepSettings& settings, double& frequency, const EngineGeometry& geometry);

// The band edges the maximize takes around its frequency `center`: a lower edge above 0 and
// not above the centre, an upper edge not below it.
bool LowerBandEdgeAccepted(double lower, double center);
bool UpperBandEdgeAccepted(double upper, double center);

// While no increment has been chosen, takes the display's default and its step count.
void OfferDefaultIncrement(SweepSettings& settings, double frequency, int screenRows);

}  // namespace beamlab
