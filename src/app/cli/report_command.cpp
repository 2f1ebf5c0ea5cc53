#include "app/cli/report_command.hpp"

#include <cctype>
#include <ctime>
#include <optional>

#include "app/cli/cli_model.hpp"
#include "app/cli/cli_values.hpp"
#include "design/input_chars.hpp"
#include "engine/engine_checks.hpp"
#include "engine/vswr_stage.hpp"
#include "operations/display_size.hpp"
#include "operations/pattern_run.hpp"
#include "operations/report.hpp"
#include "operations/sweep_run.hpp"

namespace beamlab {

namespace {

// The Header field holds up to kReportHeaderWidth characters of its set and gives them back in capitals.
std::string ReadHeader(const CliArgs& args, std::optional<std::string>& header) {
  const std::string* text = args.Value("header");
  if (text == nullptr || text->empty()) return "";
  if (text->size() > static_cast<size_t>(kReportHeaderWidth)) return "--header: at most 60 characters";
  std::string capitals;
  for (const char c : *text) {
    if (TextChars.find(c) == std::string_view::npos) {
      return std::string("--header: the Header field does not take the character '") + c + "'";
    }
    capitals += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  header = capitals;
  return "";
}

CliStatus RunReportCommand(const CliRequest& request) {
  const CliArgs& args = request.args;
  if (request.format != OutputFormat::kText) return UsageError("report: prints the page only (no --json or --csv)");
  double start = 0;
  std::optional<double> step;
  std::optional<double> center;
  std::optional<std::string> header;
  ModelChoice model;
  std::string error = ReadFrequencyOption(args, "start", request.loaded.geometry, start);
  if (error.empty()) error = ReadStepOption(args, "step", step);
  if (error.empty()) ReadNumberOption(args, "center", center, error);
  if (error.empty() && step && *step == 0) error = "--step 0 computes one row, with no centre frequency to report";
  if (error.empty()) error = ReadHeader(args, header);
  if (error.empty()) error = ReadModelOptions(args, model);
  if (!error.empty()) return UsageError("report: " + error);

  const int maxSteps = MaxStepsFor(request.screenRows);
  SweepTables tables(maxSteps);
  SweepSettings settings;
  OfferDefaultIncrement(settings, start, request.screenRows);
  EngineTables engine(request.loaded.design.maxElements);
  PatternResults pattern(PatternArraySizeFor(request.screenRows));
  RunSweep(model, request.loaded.design, request.loaded.geometry,
           {start, step ? *step : settings.freqStep, maxSteps}, settings, tables, engine, pattern, {});
  const double centerFrequency = center ? *center : DefaultCenterFrequency(settings);
  tables.centerStep = CenterStepFor(centerFrequency, settings, tables);
  if (!tables.centerStep) {
    return Failure(request.fileName + ": " + CenterRefusal(MhzText(centerFrequency), tables));
  }
  VswrStage(tables);
  request.out << ReportPage(request.loaded.design, tables, header, LocalNow());
  return {};
}

}  // namespace

const CliCommand& ReportCommand() {
  static const CliCommand command{
      "report",
      "the printed results report of a sweep",
      "FILE.INP [--start MHZ] [--step MHZ] [--center MHZ] [--header TEXT]",
      "Runs the frequency sweep (as the sweep command does), matches at the centre frequency\n"
      "and prints the report page of Options, Print Results: the design, the normalized\n"
      "radiation resistance and the results table, ending with a form feed.",
      WithModelOptions({
          {"start", "MHZ", "first frequency; default: the band guessed from the reflector"},
          {"step", "MHZ", "increment; default: as the sweep command"},
          {"center", "MHZ", "centre VSWR frequency, one of the steps; default: as the sweep command"},
          {"header", "TEXT", "a header line of up to 60 characters (printed in capitals)"},
      }),
      RunReportCommand,
  };
  return command;
}

}  // namespace beamlab
