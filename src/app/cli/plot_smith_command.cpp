#include "app/cli/plot_smith_command.hpp"

#include <cmath>
#include <memory>
#include <optional>

#include "app/cli/cli_values.hpp"
#include "app/cli/plot_command.hpp"
#include "app/cli/plot_sweep.hpp"
#include "design/numbers.hpp"
#include "plots/smith_chart.hpp"

namespace beamlab {

namespace {

std::vector<CliOption> SmithOptions() {
  std::vector<CliOption> options = PlotSweepOptions();
  options.push_back({"normalized", "", "the matched impedances, normalized to the matched resistance"});
  options.push_back({"cursor", "K", "the cursor on step K, as the arrow keys leave it"});
  options.push_back({"circle", "", "the 2:1 VSWR circle shown, as the C key leaves it"});
  return options;
}

CliStatus DrawSmith(const CliRequest& request, const std::tm& now, GraphicsPage& page) {
  std::optional<double> cursor;
  std::string error;
  if (!ReadNumberOption(request.args, "cursor", cursor, error)) return UsageError("plot smith: " + error);
  std::unique_ptr<SweepResult> result;
  const CliStatus swept = RunPlotSweep(request, "smith", page.Mode(), result);
  if (swept.exitCode != kExitOk) return swept;
  const int steps = result->tables.stepCount;
  if (cursor && !(*cursor >= 1 && *cursor <= steps && *cursor == std::floor(*cursor))) {
    return UsageError("plot smith: --cursor " + UnsignedNumberText(*cursor) + ": must be a step, a whole number from 1 to " +
                      UnsignedNumberText(steps));
  }

  const SmithChartData data{result->tables, PlotFileName(request),
                            request.args.Has("normalized") ? SmithVariant::kNormalized : SmithVariant::kPlain};
  SmithChartState state = DrawSmithChart(page, data, now);
  if (cursor) MoveSmithCursor(page, data, state, static_cast<int>(*cursor));
  if (request.args.Has("circle")) ToggleVswrCircle(page, state);
  return {};
}

CliStatus RunPlotSmith(const CliRequest& request) { return RunPlot(request, DrawSmith); }

}  // namespace

const CliCommand& PlotSmithCommand() {
  static const CliCommand command{
      "smith",
      "the sweep's impedances on the Smith chart",
      "FILE.INP [--start MHZ] [--step MHZ] [--steps N] --center MHZ [--normalized] [--cursor K] [--circle]\n"
      "       [--mode 2|9|10|11|12] -o FILE.png [--force] [--raw]",
      "Runs the sweep as \"beamlab-cli sweep\" does on the display of the mode (25, 43 or 50\n"
      "rows), matched at the centre frequency, and draws Graphics, Smith Chart: the feed\n"
      "impedance of every step normalized to 52 ohms, or with --normalized the matched\n"
      "impedances normalized to the matched resistance, so that the centre step is at the\n"
      "centre. The start is ringed, the end crossed.",
      SmithOptions(),
      RunPlotSmith,
  };
  return command;
}

}  // namespace beamlab
