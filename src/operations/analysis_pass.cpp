#include "operations/analysis_pass.hpp"

#include <cmath>

#include "design/numbers.hpp"

namespace beamlab {

namespace {

// Number text of a value rounded to hundredths, with exactly two decimals shown. A value
// too large for plain digits keeps its exponent form whole.
std::string HundredthsText(double value) {
  std::string text = NumberText(value);
  if (text.find('E') != std::string::npos) return text;
  text = KeepDecimals(text, 2);
  const size_t point = text.find('.');
  if (point == std::string::npos) return text + ".00";
  if (text.size() - point == 2) text += "0";
  return text;
}

// Ties to even like RoundHalfEven, without its integer range: any finite value rounds.
double RoundToHundredths(double value) { return std::nearbyint(value * 100) / 100; }

}  // namespace

std::string ImpedanceText(double r, double x) {
  const double roundedX = RoundToHundredths(x);
  const std::string reactance = HundredthsText(roundedX).substr(1);
  return HundredthsText(RoundToHundredths(r)) + (roundedX < 0 ? "-j" : "+j") + reactance;
}

StepAnalysis AnalyzeStep(const ModelChoice& model, const EngineGeometry& geometry, double frequency,
                         EngineTables& engine, PatternResults& pattern) {
  StepAnalysis step;
  step.frequencyText = NumberText(frequency);
  step.frequency = NumericValue(step.frequencyText);
  RunModel(model, geometry, frequency, PatternSettings{}, engine, pattern);
  step.r = engine.feedR;
  step.x = engine.feedX;
  step.gain = engine.forwardGain;
  step.frontToBack = engine.frontToBack;
  step.impedanceText = ImpedanceText(step.r, step.x);
  return step;
}

void StoreStepImpedance(SweepTables& tables, int k, const StepAnalysis& step) {
  tables.impedance[kSweepFrequencyRow][k] = step.frequency;
  tables.impedance[kSweepResistanceRow][k] = step.r;
  tables.impedance[kSweepReactanceRow][k] = step.x;
  tables.impedanceText[k] = step.impedanceText;
}

void StoreStepGain(SweepTables& tables, int k, const StepAnalysis& step) {
  if (tables.gain[kSweepFrequencyRow][k] != 0) return;
  tables.gain[kSweepFrequencyRow][k] = step.frequency;
  tables.gain[kSweepGainRow][k] = step.gain;
  tables.gain[kSweepFrontToBackRow][k] = step.frontToBack;
}

}  // namespace beamlab
