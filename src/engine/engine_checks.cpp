#include "engine/engine_checks.hpp"

#include <cmath>
#include <string>

#include "design/numbers.hpp"
#include "design/text.hpp"
#include "engine/element_impedance.hpp"
#include "engine/solver.hpp"

namespace beamlab {

namespace {

// Below this |sin(kh)| is dominated by the rounding of k h: the model's division by it
// no longer has a meaningful value.
constexpr double kWholeWavelengthTolerance = 1e-9;
constexpr int kMaxStackCount = 8;
// The smallest frequency the three decimals of a frequency in a message show.
constexpr double kSmallestMhzText = 0.0005;

[[noreturn]] void Fault(const std::string& reason) { throw EngineFault(reason); }

std::string ElementText(int element) { return "Element " + std::to_string(element); }

bool WholeWavelengths(double halfLength, double k) {
  return std::fabs(std::sin(k * halfLength)) < kWholeWavelengthTolerance;
}

}  // namespace

std::string MhzText(double frequency) {
  std::string text = FormatPicture(frequency, "#####.###");
  // A frequency too large for the picture, or too small to leave a digit in it, in its
  // shortest digits instead.
  const bool unreadable = text[0] == '%' || (frequency != 0 && std::fabs(frequency) < kSmallestMhzText);
  if (unreadable && std::isfinite(frequency)) text = NumberText(frequency);
  return std::string(Trim(text));
}

void CheckDesignInputs(const EngineGeometry& geometry, double frequency, const PatternSettings& settings,
                       const EngineTables& tables) {
  if (!std::isfinite(frequency)) Fault("The frequency is not a number");
  if (frequency <= 0) Fault("The frequency must be above 0 MHz; it is " + MhzText(frequency) + " MHz");
  const int n = geometry.count;
  if (n < kDrivenElement) {
    Fault("A design needs at least 2 elements; this one has " + std::to_string(n));
  }
  const int capacity = static_cast<int>(tables.currentRe.size()) - 1;
  if (n > capacity) {
    Fault("The design has " + std::to_string(n) + " elements; at most " + std::to_string(capacity) +
          " fit this display");
  }
  if (settings.stackCount < 1 || settings.stackCount > kMaxStackCount) {
    Fault("The number of stacked antennas must be 1 to 8; it is " + std::to_string(settings.stackCount));
  }
  for (int i = 1; i <= n; ++i) {
    const double h = geometry.halfLength[i];
    const double a = geometry.radius[i];
    if (!std::isfinite(h) || !std::isfinite(a) || !std::isfinite(geometry.position[i])) {
      Fault(ElementText(i) + ": a dimension is not a number");
    }
    if (!(a > 0)) Fault(ElementText(i) + ": diameter must be above 0");
    if (!(h > 0)) Fault(ElementText(i) + ": length must be above 0");
  }
  // One antenna has no spacing: whatever an earlier stack left there plays no part.
  if (!settings.groundOn && settings.stackCount > 1 && !(settings.stackSpacing > 0)) {
    Fault("The spacing of the stacked antennas must be above 0 wavelengths");
  }
  for (int j = 1; settings.groundOn && j <= settings.stackCount; ++j) {
    if (!(settings.stackHeights[static_cast<size_t>(j)] > 0)) {
      Fault("Antenna " + std::to_string(j) + ": the height above ground must be above 0 wavelengths");
    }
  }
  if (settings.elevation != 0 &&
      !(settings.groundOn && settings.plane == PatternPlane::kE && settings.elevation > 0 && settings.elevation < 90)) {
    Fault("An azimuth pattern is computed over ground at an elevation above 0 and below 90 degrees");
  }
  for (int i = 1; i <= n; ++i) {
    for (int j = i + 1; j <= n; ++j) {
      if (geometry.position[i] == geometry.position[j]) {
        Fault("Elements " + std::to_string(i) + " and " + std::to_string(j) +
              " are at the same position on the boom");
      }
    }
  }
}

void CheckEngineInputs(const EngineGeometry& geometry, double frequency, const PatternSettings& settings,
                       const EngineTables& tables) {
  CheckDesignInputs(geometry, frequency, settings, tables);
  // The self impedance uses each element's own wavenumber, the mutual impedances and the
  // far field the last element's.
  const int n = geometry.count;
  const double lastK = EffectiveWavenumberOf(geometry.radius[n], frequency);
  for (int i = 1; i <= n; ++i) {
    const double ownK = EffectiveWavenumberOf(geometry.radius[i], frequency);
    if (WholeWavelengths(geometry.halfLength[i], ownK) || WholeWavelengths(geometry.halfLength[i], lastK)) {
      Fault(ElementText(i) + ": length is a whole number of wavelengths at " + MhzText(frequency) + " MHz");
    }
  }
}

void CheckCurrents(int count, double frequency, const EngineTables& tables) {
  for (int i = 1; i <= count; ++i) {
    if (!std::isfinite(tables.currentRe[i]) || !std::isfinite(tables.currentIm[i])) {
      Fault("At " + MhzText(frequency) +
            " MHz the element currents have no solution (elements too alike or too close together)");
    }
  }
  if (tables.drivePower == 0 || !std::isfinite(tables.feedR) || !std::isfinite(tables.feedX)) {
    Fault("At " + MhzText(frequency) + " MHz the driven element takes no power");
  }
}

void CheckRadiation(double frequency, const EngineTables& tables, const PatternResults& pattern, int lastIndex) {
  for (int n = 0; n <= lastIndex; ++n) {
    if (!std::isfinite(pattern.gain[n])) {
      Fault("At " + MhzText(frequency) + " MHz the gain at " + std::to_string(n) + " degrees has no finite value");
    }
  }
  if (!std::isfinite(tables.forwardGain)) {
    Fault("At " + MhzText(frequency) + " MHz the gain has no finite value");
  }
  if (!std::isfinite(tables.frontToBack)) {
    Fault("At " + MhzText(frequency) + " MHz the front-to-back ratio has no finite value (no forward field)");
  }
}

}  // namespace beamlab
