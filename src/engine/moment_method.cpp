#include "engine/moment_method.hpp"

#include <numbers>
#include <string>

#include "engine/engine_checks.hpp"
#include "engine/moment_method_checks.hpp"
#include "engine/moment_method_far_field.hpp"
#include "engine/moment_method_frequency_steps.hpp"
#include "engine/moment_method_segments.hpp"
#include "engine/moment_method_system.hpp"
#include "engine/pattern_loop.hpp"
#include "engine/solver.hpp"

namespace beamlab {

namespace {

// Metres per microsecond: wavelengths in metres from frequencies in MHz.
constexpr double kLightSpeed = 299.792458;

}  // namespace

void RunMomentMethod(const EngineGeometry& geometry, double frequency, const PatternSettings& settings,
                     int segments, EngineTables& tables, PatternResults& pattern) {
  CheckDesignInputs(geometry, frequency, settings, tables);
  if (segments < 0) {
    throw EngineFault("The number of basis functions must be above 0; it is " + std::to_string(segments));
  }
  const double wavelength = kLightSpeed / frequency;
  const double k = 2 * std::numbers::pi / wavelength;
  const std::vector<WireSegmentation> segmentation =
      ChooseSegmentation(geometry, kLightSpeed / DivisionFrequency(frequency), segments);
  CheckMomentMethodInputs(geometry, frequency, wavelength, segmentation);

  const BasisCurrents currents = CurrentsOf(SolveAtFrequency(geometry, segmentation, frequency, k), segmentation);
  for (int i = 1; i <= geometry.count; ++i) {
    tables.currentRe[i] = currents[static_cast<size_t>(i)][0].real();
    tables.currentIm[i] = currents[static_cast<size_t>(i)][0].imag();
  }
  tables.effectiveWavenumber = k;
  const Complex feed = FeedImpedance(tables);
  tables.feedR = feed.real();
  tables.feedX = feed.imag();
  tables.drivePower = DrivePower(tables);
  CheckCurrents(geometry.count, frequency, tables);
  const int lastIndex = RunAngleLoop(geometry, settings, MomentMethodFields(segmentation, currents, k), tables, pattern);
  CheckRadiation(frequency, tables, pattern, lastIndex);
}

}  // namespace beamlab
