#include "operations/analysis_pass.hpp"

#include "design/numbers.hpp"

namespace beamlab {

namespace {

// Number text of a value rounded to hundredths, with exactly two decimals shown.
std::string HundredthsText(double value) {
  std::string text = KeepDecimals(NumberText(value), 2);
  const size_t point = text.find('.');
  if (point == std::string::npos) return text + ".00";
  if (text.size() - point == 2) text += "0";
  return text;
}

double RoundToHundredths(double value) { return static_cast<double>(RoundHalfEven(value * 100)) / 100; }

}  // namespace

std::string ImpedanceText(double r, double x) {
  const double roundedX = RoundToHundredths(x);
  const std::string reactance = HundredthsText(roundedX).substr(1);
  return HundredthsText(RoundToHundredths(r)) + (roundedX < 0 ? "-j" : "+j") + reactance;
}

StepAnalysis AnalyzeStep(const EngineGeometry& geometry, double frequency, EngineTables& engine,
                         PatternResults& pattern) {
  StepAnalysis step;
  step.frequencyText = NumberText(frequency);
  step.frequency = NumericValue(step.frequencyText);
  RunEngine(geometry, frequency, PatternSettings{}, engine, pattern);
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
