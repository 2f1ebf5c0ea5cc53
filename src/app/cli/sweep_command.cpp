#include "app/cli/sweep_command.hpp"

#include <cmath>
#include <optional>

#include "app/cli/cli_values.hpp"
#include "app/cli/json_writer.hpp"
#include "app/cli/utf8_text.hpp"
#include "design/numbers.hpp"
#include "engine/engine_checks.hpp"
#include "engine/vs.hpp"
#include "operations/display_size.hpp"
#include "operations/pattern_run.hpp"
#include "operations/sweep_table_text.hpp"

namespace beamlab {

namespace {

// Reads --steps: a whole number from 1 to the display's rows.
std::string ReadStepCount(const CliArgs& args, int maxSteps, int& steps) {
  std::optional<double> given;
  std::string error;
  if (!ReadNumberOption(args, "steps", given, error)) return error;
  steps = maxSteps;
  if (!given) return "";
  if (!(*given >= 1 && *given <= maxSteps && *given == std::floor(*given))) {
    return "--steps " + MessageNumber(*given) + ": must be a whole number from 1 to " + MessageNumber(maxSteps) +
           " (the rows of this display; see --rows)";
  }
  steps = static_cast<int>(*given);
  return "";
}

CliStatus RunSweepCommand(const CliRequest& request) {
  const CliArgs& args = request.args;
  const int maxSteps = MaxStepsFor(request.screenRows);
  double start = 0;
  std::optional<double> step;
  std::optional<double> center;
  int steps = 0;
  std::string error = ReadFrequencyOption(args, "start", request.loaded.geometry, start);
  if (error.empty()) error = ReadStepOption(args, "step", step);
  if (error.empty()) ReadNumberOption(args, "center", center, error);
  if (error.empty()) error = ReadStepCount(args, maxSteps, steps);
  if (error.empty() && step && *step == 0 && center) error = "--center needs a --step other than 0";
  if (!error.empty()) return UsageError("sweep: " + error);

  SweepResult result(maxSteps);
  SweepSettings& settings = result.settings;
  SweepTables& tables = result.tables;
  OfferDefaultIncrement(settings, start, request.screenRows);
  const SweepPlan plan{start, step ? *step : settings.freqStep, steps};
  EngineTables engine(request.loaded.design.maxElements);
  PatternResults pattern(PatternArraySizeFor(request.screenRows));
  const SweepEnd end =
      RunSweep(request.loaded.design, request.loaded.geometry, plan, settings, tables, engine, pattern, {});

  result.rows = end == SweepEnd::kSingleRow ? 1 : tables.stepCount;
  if (end != SweepEnd::kSingleRow) {
    const double centerFrequency = center ? *center : DefaultCenterFrequency(settings);
    tables.centerStep = CenterStepFor(centerFrequency, settings, tables);
    if (tables.centerStep == 0) {
      const std::string refusal = "centre " + (center ? MessageNumber(centerFrequency) : MhzText(centerFrequency)) +
                                  " MHz is UNACCEPTABLE: it must equal one of the steps, " +
                                  MhzText(tables.gain[kSweepFrequencyRow][1]) + " to " +
                                  MhzText(tables.gain[kSweepFrequencyRow][tables.stepCount]) +
                                  " MHz, to the kHz";
      if (center) return Failure(request.fileName + ": " + refusal);
      request.err << "beamlab-cli: " << PrintableText(request.fileName) << ": default " << refusal
                  << "; no VSWR column (give --center)\n";
    } else {
      VswrStage(tables);
      result.vswr = true;
    }
  }

  switch (request.format) {
    case OutputFormat::kText:
      request.out << SweepTableText(result);
      break;
    case OutputFormat::kJson:
      request.out << SweepJson(result) << '\n';
      break;
    case OutputFormat::kCsv:
      request.out << SweepCsv(result);
      break;
  }
  return {};
}

}  // namespace

std::string SweepTableText(const SweepResult& result) {
  const SweepTables& tables = result.tables;
  std::vector<ColumnText> title = SweepTitleTexts();
  if (result.vswr) title.push_back(SweepVswrTitleText());
  std::string text = LineOfTexts(title) + '\n';
  for (int k = 1; k <= result.rows; ++k) {
    std::vector<ColumnText> row = SweepRowTexts(tables, k);
    if (result.vswr) row.push_back(SweepVswrText(tables, k));
    text += LineOfTexts(row) + '\n';
  }
  if (result.vswr) {
    const double centerFrequency = tables.impedance[kSweepFrequencyRow][static_cast<size_t>(tables.centerStep)];
    text += LineOfTexts({{kNormalizedResistanceColumn,
                          NormalizedResistanceLine(centerFrequency, tables.normalizedResistance)}}) +
            '\n';
  }
  return text;
}

std::string SweepJson(const SweepResult& result) {
  const SweepTables& tables = result.tables;
  std::vector<JsonObject> steps;
  for (int k = 1; k <= result.rows; ++k) {
    const size_t s = static_cast<size_t>(k);
    JsonObject step;
    step.Number("frequency", tables.gain[kSweepFrequencyRow][s])
        .Number("forward_gain", tables.gain[kSweepGainRow][s])
        .Number("front_to_back", tables.gain[kSweepFrontToBackRow][s])
        .Number("r", tables.impedance[kSweepResistanceRow][s])
        .Number("x", tables.impedance[kSweepReactanceRow][s])
        .String("impedance_text", tables.impedanceText[s]);
    if (result.vswr) step.Number("vswr", tables.gain[kSweepVswrRow][s]);
    steps.push_back(step);
  }
  JsonObject json;
  json.Objects("steps", steps);
  if (result.vswr) {
    json.Integer("center_step", tables.centerStep).Number("normalized_resistance", tables.normalizedResistance);
  }
  return json.Text();
}

std::string SweepCsv(const SweepResult& result) {
  const SweepTables& tables = result.tables;
  std::string text = "frequency,forward_gain,front_to_back,r,x,impedance_text";
  text += result.vswr ? ",vswr\n" : "\n";
  for (int k = 1; k <= result.rows; ++k) {
    const size_t s = static_cast<size_t>(k);
    text += JsonNumber(tables.gain[kSweepFrequencyRow][s]) + ',' + JsonNumber(tables.gain[kSweepGainRow][s]) + ',' +
            JsonNumber(tables.gain[kSweepFrontToBackRow][s]) + ',' +
            JsonNumber(tables.impedance[kSweepResistanceRow][s]) + ',' +
            JsonNumber(tables.impedance[kSweepReactanceRow][s]) + ',' + CsvField(tables.impedanceText[s]);
    if (result.vswr) text += ',' + JsonNumber(tables.gain[kSweepVswrRow][s]);
    text += '\n';
  }
  return text;
}

const CliCommand& SweepCommand() {
  static const CliCommand command{
      "sweep",
      "gain, front-to-back, impedance and VSWR at equally spaced frequencies",
      "FILE.INP [--start MHZ] [--step MHZ] [--steps N] [--center MHZ]",
      "Analyses the design at --steps frequencies from --start, --step apart, and prints the\n"
      "results table as the sweep screen shows it. With a centre frequency on one of the\n"
      "steps (to the kHz) it adds the VSWR column and the normalized radiation resistance;\n"
      "a --center that is not on a step is refused. A --step of 0 computes one row.",
      {
          {"start", "MHZ", "first frequency; default: the band guessed from the reflector"},
          {"step", "MHZ", "increment; default: .01 or .025 (.02 or .05 with --rows 25), the larger above 25 MHz"},
          {"steps", "N", "rows to compute; default and most: the display's rows (21, 39 or 46)"},
          {"center", "MHZ", "centre VSWR frequency; default: 20 increments (10 with --rows 25) past the start"},
      },
      RunSweepCommand,
  };
  return command;
}

}  // namespace beamlab
