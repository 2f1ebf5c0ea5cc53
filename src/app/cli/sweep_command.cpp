#include "app/cli/sweep_command.hpp"

#include <cmath>
#include <optional>

#include "app/cli/cli_model.hpp"
#include "app/cli/cli_values.hpp"
#include "app/cli/json_writer.hpp"
#include "app/cli/output_file.hpp"
#include "design/utf8_text.hpp"
#include "design/numbers.hpp"
#include "engine/engine_checks.hpp"
#include "engine/vswr_stage.hpp"
#include "interop/touchstone.hpp"
#include "operations/display_size.hpp"
#include "operations/pattern_run.hpp"
#include "operations/sweep_table_text.hpp"

namespace beamlab {

namespace {

constexpr double kMaxReferenceResistance = 1e6;

// --touchstone FILE with --z0 OHMS or --matched, and --force.
std::string ReadTouchstoneOptions(const CliArgs& args, std::optional<TouchstoneRequest>& touchstone) {
  std::optional<double> z0;
  std::string error;
  if (!ReadNumberOption(args, "z0", z0, error)) return error;
  if (!args.Has("touchstone")) {
    for (const char* option : {"z0", "matched", "force"}) {
      if (args.Has(option)) return "--" + std::string(option) + " needs --touchstone FILE.s1p";
    }
    return "";
  }
  if (z0 && args.Has("matched")) return "--z0 and --matched exclude each other (--matched refers to the normalized resistance)";
  if (z0 && !(*z0 > 0 && *z0 <= kMaxReferenceResistance)) {
    return "--z0 " + UnsignedNumberText(*z0) + ": must be above 0 and at most " + UnsignedNumberText(kMaxReferenceResistance) + " ohms";
  }
  touchstone = TouchstoneRequest{};
  touchstone->referenceResistance = z0.value_or(kDefaultReferenceResistance);
  touchstone->matched = args.Has("matched");
  return "";
}

CliStatus RunSweepCommand(const CliRequest& request) {
  std::optional<TouchstoneRequest> touchstone;
  const std::string touchstoneError = ReadTouchstoneOptions(request.args, touchstone);
  if (!touchstoneError.empty()) return UsageError("sweep: " + touchstoneError);
  SweepResult result(MaxStepsFor(request.screenRows));
  const CliStatus status = RunCliSweep(request, "sweep", request.screenRows, false, result);
  if (status.exitCode != kExitOk) return status;
  const CliArgs& args = request.args;
  const SweepTables& tables = result.tables;

  if (touchstone) {
    if (touchstone->matched && !result.vswr) {
      return Failure(request.fileName + ": --matched needs the VSWR stage: give a --center on one of the steps");
    }
    touchstone->designName = request.loaded.design.fileName;
    touchstone->rows = result.rows;
    const std::string written =
        WriteOutputFile(*args.Value("touchstone"), TouchstoneText(tables, *touchstone), args.Has("force"));
    if (!written.empty()) return Failure(written);
  }

  return PrintOutput(request, {[&] { return SweepTableText(result); }, [&] { return SweepJson(result); },
                               [&] { return SweepCsv(result); }});
}

}  // namespace

CliStatus RunCliSweep(const CliRequest& request, std::string_view commandName, int screenRows, bool centerNeeded,
                      SweepResult& result) {
  const CliArgs& args = request.args;
  const int maxSteps = MaxStepsFor(screenRows);
  double start = 0;
  std::optional<double> step;
  std::optional<double> center;
  int steps = 0;
  std::string error = ReadFrequencyOption(args, "start", request.loaded.geometry, start);
  if (error.empty()) error = ReadStepOption(args, "step", step);
  if (error.empty()) ReadNumberOption(args, "center", center, error);
  if (error.empty()) error = ReadStepCountOption(args, maxSteps, steps);
  if (error.empty() && centerNeeded && !center) error = "--center MHZ is needed: the centre VSWR frequency";
  if (error.empty() && step && *step == 0 && center) error = "--center needs a --step other than 0";
  if (error.empty()) error = ReadModelOptions(args, result.model);
  if (!error.empty()) return UsageError(std::string(commandName) + ": " + error);

  SweepSettings& settings = result.settings;
  SweepTables& tables = result.tables;
  OfferDefaultIncrement(settings, start, screenRows);
  const SweepPlan plan{start, step ? *step : settings.freqStep, steps};
  EngineTables engine(request.loaded.design.maxElements);
  PatternResults pattern(PatternArraySizeFor(screenRows));
  const SweepEnd end =
      RunSweep(result.model, request.loaded.design, request.loaded.geometry, plan, settings, tables, engine, pattern, {});

  result.rows = end == SweepEnd::kSingleRow ? 1 : tables.stepCount;
  if (end == SweepEnd::kSingleRow) return {};
  const double centerFrequency = center ? *center : DefaultCenterFrequency(settings);
  tables.centerStep = CenterStepFor(centerFrequency, settings, tables);
  if (!tables.centerStep) {
    const std::string refusal =
        CenterRefusal(center ? UnsignedNumberText(centerFrequency) : MhzText(centerFrequency), tables);
    if (center) return Failure(request.fileName + ": " + refusal);
    request.err << "beamlab-cli: " << PrintableText(request.fileName) << ": default " << refusal
                << "; no VSWR column (give --center)\n";
    return {};
  }
  VswrStage(tables);
  result.vswr = true;
  return {};
}

std::string SweepTableText(const SweepResult& result) {
  const SweepTables& tables = result.tables;
  std::vector<ColumnText> title = SweepTitleTexts();
  if (result.vswr) title.push_back(SweepVswrTitleText());
  std::string text = LineOfTexts(title) + '\n';
  for (int k = 0; k < result.rows; ++k) {
    std::vector<ColumnText> row = SweepRowTexts(tables.Step(k));
    if (result.vswr) row.push_back(SweepVswrText(tables.Step(k)));
    text += LineOfTexts(row) + '\n';
  }
  if (result.vswr) {
    text += LineOfTexts({{kNormalizedResistanceColumn,
                          NormalizedResistanceLine(tables.CenterFrequency(), tables.normalizedResistance)}}) +
            '\n';
  }
  return text;
}

std::string SweepJson(const SweepResult& result) {
  const SweepTables& tables = result.tables;
  std::vector<JsonObject> steps;
  for (int k = 0; k < result.rows; ++k) {
    const SweepStep& row = tables.Step(k);
    JsonObject step;
    step.Number("frequency", row.ShownFrequency())
        .Number("forward_gain", row.gain)
        .Number("front_to_back", row.frontToBack)
        .Number("r", row.r)
        .Number("x", row.x)
        .String("impedance_text", row.impedanceText);
    if (result.vswr) step.Number("vswr", row.vswr);
    steps.push_back(step);
  }
  JsonObject json;
  json.Objects("steps", steps);
  if (result.vswr) {
    // Steps are numbered from 1 in the output.
    json.Integer("center_step", *tables.centerStep + 1).Number("normalized_resistance", tables.normalizedResistance);
  }
  return ModelJson(json, result.model).Text();
}

std::string SweepCsv(const SweepResult& result) {
  const SweepTables& tables = result.tables;
  std::string text = "frequency,forward_gain,front_to_back,r,x,impedance_text";
  text += result.vswr ? ",vswr\n" : "\n";
  for (int k = 0; k < result.rows; ++k) {
    const SweepStep& row = tables.Step(k);
    text += JsonNumber(row.ShownFrequency()) + ',' + JsonNumber(row.gain) + ',' + JsonNumber(row.frontToBack) + ',' +
            JsonNumber(row.r) + ',' + JsonNumber(row.x) + ',' + CsvField(row.impedanceText);
    if (result.vswr) text += ',' + JsonNumber(row.vswr);
    text += '\n';
  }
  return text;
}

const CliCommand& SweepCommand() {
  static const CliCommand command{
      "sweep",
      "gain, front-to-back, impedance and VSWR at equally spaced frequencies",
      "FILE.INP [--start MHZ] [--step MHZ] [--steps N] [--center MHZ]\n"
      "       [--touchstone FILE.s1p [--z0 OHMS | --matched] [--force]]",
      "Analyses the design at --steps frequencies from --start, --step apart, and prints the\n"
      "results table as the sweep screen shows it. With a centre frequency on one of the\n"
      "steps (to the kHz) it adds the VSWR column and the normalized radiation resistance;\n"
      "a --center that is not on a step is refused. A --step of 0 computes one row.\n"
      "--touchstone writes a Touchstone one-port file of the steps: the reflection coefficient\n"
      "of the feed-point impedance against --z0, or with --matched of the impedance with the\n"
      "centre step's matching shunt reactance across it (Rp + jXp) against the normalized\n"
      "radiation resistance, so that the centre step is matched.",
      WithModelOptions({
          {"start", "MHZ", "first frequency; default: the band guessed from the reflector"},
          {"step", "MHZ", "increment; default: .01 or .025 (.02 or .05 with --rows 25), the larger above 25 MHz"},
          {"steps", "N", "rows to compute; default and most: the display's rows (21, 39 or 46)"},
          {"center", "MHZ", "centre VSWR frequency; default: 20 increments (10 with --rows 25) past the start"},
          {"touchstone", "FILE.s1p", "also write the feed point's reflection coefficient as a Touchstone file"},
          {"z0", "OHMS", "reference resistance of the Touchstone file; default 50"},
          {"matched", "", "the Touchstone file of the matched feed point, against the normalized resistance"},
          {"force", "", "replace an existing --touchstone file"},
      }),
      RunSweepCommand,
  };
  return command;
}

}  // namespace beamlab
