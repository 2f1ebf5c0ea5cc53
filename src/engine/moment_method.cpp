#include "engine/moment_method.hpp"

#include <numbers>
#include <string>

#include "engine/engine_checks.hpp"
#include "engine/moment_method_checks.hpp"
#include "engine/moment_method_far_field.hpp"
#include "engine/moment_method_frequency_steps.hpp"
#include "engine/moment_method_modes.hpp"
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
  const std::vector<ElementModes> modes = ChooseModes(geometry, kLightSpeed / DivisionFrequency(frequency), segments);
  CheckMomentMethodInputs(geometry, frequency, wavelength, modes);

  const ModeCurrents currents = CurrentsOf(SolveAtFrequency(geometry, modes, frequency, k), modes);
  for (int i = 1; i <= geometry.count; ++i) {
    const Complex centre = CentreCurrent(currents[static_cast<size_t>(i)]);
    tables.currentRe[i] = centre.real();
    tables.currentIm[i] = centre.imag();
  }
  tables.effectiveWavenumber = k;
  const Complex feed = FeedImpedance(tables);
  tables.feedR = feed.real();
  tables.feedX = feed.imag();
  tables.drivePower = DrivePower(tables);
  CheckCurrents(geometry.count, frequency, tables);
  const int lastIndex = RunAngleLoop(geometry, settings, MomentMethodFields(modes, currents, k), tables, pattern);
  CheckRadiation(frequency, tables, pattern, lastIndex);
}

}  // namespace beamlab
