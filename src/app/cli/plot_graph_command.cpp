#include "app/cli/plot_graph_command.hpp"

#include <memory>

#include "app/cli/cli_values.hpp"
#include "app/cli/plot_command.hpp"
#include "app/cli/plot_sweep.hpp"
#include "design/numbers.hpp"
#include "plots/sweep_graph.hpp"

namespace beamlab {

namespace {

CliStatus DrawGraph(const CliRequest& request, const std::tm&, GraphicsPage& page) {
  std::unique_ptr<SweepResult> result;
  const CliStatus swept = RunPlotSweep(request, "graph", page.Mode(), result);
  if (swept.exitCode != kExitOk) return swept;
  const int drawn = SweepGraphLayoutOf(page.Mode()).steps;
  if (result->tables.stepCount < drawn) {
    return UsageError("plot graph: --steps " + UnsignedNumberText(result->tables.stepCount) + ": the graph of --mode " +
                      UnsignedNumberText(page.Mode()) + " draws " + UnsignedNumberText(drawn) + " steps; give at least that");
  }
  DrawSweepGraph(page, result->tables, PlotFileName(request));
  return {};
}

CliStatus RunPlotGraph(const CliRequest& request) { return RunPlot(request, DrawGraph); }

}  // namespace

const CliCommand& PlotGraphCommand() {
  static const CliCommand command{
      "graph",
      "gain, F/B and VSWR against frequency",
      "FILE.INP [--start MHZ] [--step MHZ] [--steps N] --center MHZ [--mode 2|9|10|11|12] -o FILE.png [--force] [--raw]",
      "Runs the sweep as \"beamlab-cli sweep\" does on the display of the mode (25, 43 or 50\n"
      "rows), matched at the centre frequency, and draws Graphics, Graph of Results: forward\n"
      "gain, front-to-back ratio and VSWR of the first 19 steps (mode 2) or 37 (the others).",
      PlotSweepOptions(),
      RunPlotGraph,
  };
  return command;
}

}  // namespace beamlab
