#include "operations/pattern_run.hpp"

#include <limits>

#include "design/numbers.hpp"
#include "operations/pattern_figures.hpp"

namespace beamlab {

namespace {

constexpr int kShortScreenRows = 25;
constexpr double kFrequencyNudge = 1e-7;

}  // namespace

int PatternArraySizeFor(int screenRows) { return screenRows == kShortScreenRows ? 181 : 361; }

PatternFrequency NormalizePatternFrequency(double frequency) {
  const std::string text = KeepDecimals(NumberText(frequency + kFrequencyNudge), 3);
  return {NumericValue(text), text};
}

void ComputePattern(const ModelChoice& model, const EngineGeometry& geometry, double frequency,
                    PatternSettings& settings, EngineTables& engine, PatternResults& pattern, PatternMaxStart start) {
  settings.extent = PatternExtent::kWholePlane;
  pattern.max = start == PatternMaxStart::kPlots ? kPatternStartMax : -std::numeric_limits<double>::infinity();
  RunModel(model, geometry, frequency, settings, engine, pattern);
}

void ComputeAzimuthPattern(const ModelChoice& model, const EngineGeometry& geometry, double frequency,
                           PatternSettings& settings, EngineTables& engine, PatternResults& pattern,
                           PatternMaxStart start) {
  if (settings.elevation == 0) {
    settings.plane = PatternPlane::kH;
    ComputePattern(model, geometry, frequency, settings, engine, pattern);
    settings.elevation = *FiguresOf(pattern, PatternCut::kOverGround).takeOffAngle;
  }
  settings.plane = PatternPlane::kE;
  ComputePattern(model, geometry, frequency, settings, engine, pattern, start);
}

}  // namespace beamlab
