// One step of a frequency sweep or maximize: the engine run at one frequency for a single
// antenna in free space, and the step's entries in the sweep tables.
#pragma once

#include <string>

#include "design/design.hpp"
#include "engine/engine.hpp"
#include "engine/engine_model.hpp"
#include "engine/sweep_tables.hpp"

namespace beamlab {

struct StepAnalysis {
  std::string frequencyText;  // number text of the frequency analysed
  double frequency;           // that text read back: the step's frequency in the tables
  double r;                   // feed-point impedance, ohms, unrounded
  double x;
  double gain;                // forward gain, dBi
  double frontToBack;         // dB
  std::string impedanceText;  // " 38.58-j46.59"
};

// The impedance as the results table shows it: R and X rounded to hundredths, each with
// two decimals, X after "-j" or "+j".
std::string ImpedanceText(double r, double x);

// Runs the analysis pass (forward direction only, one antenna, no ground) at `frequency`
// MHz on the chosen model. The engine tables and pattern arrays are its working storage.
StepAnalysis AnalyzeStep(const ModelChoice& model, const EngineGeometry& geometry, double frequency,
                         EngineTables& engine, PatternResults& pattern);

// Step k's frequency, R, X and impedance text.
void StoreStepImpedance(SweepTables& tables, int k, const StepAnalysis& step);

// Step k's frequency, gain and front-to-back, unless the step already holds a frequency.
void StoreStepGain(SweepTables& tables, int k, const StepAnalysis& step);

}  // namespace beamlab
