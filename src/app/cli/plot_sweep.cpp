#include "app/cli/plot_sweep.hpp"

#include "app/cli/cli_model.hpp"
#include "app/cli/cli_values.hpp"
#include "operations/display_size.hpp"
#include "plots/per_mode.hpp"

namespace beamlab {

const std::vector<CliOption>& PlotSweepOptions() {
  static const std::vector<CliOption> options = WithModelOptions({
    {"start", "MHZ", "first frequency; default: the band guessed from the reflector"},
    {"step", "MHZ", "increment; default: .01 or .025 (.02 or .05 in mode 2), the larger above 25 MHz"},
    {"steps", "N", "rows to compute; default and most: the mode's display rows (21, 39 or 46)"},
    {"center", "MHZ", "centre VSWR frequency, one of the steps (to the kHz); needed"},
  });
  return options;
}

int ScreenRowsOfMode(int mode) {
  static constexpr int kCga = 25, kEga = 43, kVga = 50;
  return ForModeHeight(mode, kCga, kEga, kVga);
}

CliStatus RunPlotSweep(const CliRequest& request, std::string_view plotName, int mode,
                       std::unique_ptr<SweepResult>& result) {
  const int rows = ScreenRowsOfMode(mode);
  const std::string name = "plot " + std::string(plotName);
  if (request.args.Has("rows") && request.screenRows != rows) {
    return UsageError(name + ": --rows " + std::to_string(request.screenRows) + " is not the display of --mode " +
                      std::to_string(mode) + " (" + std::to_string(rows) + " rows); leave --rows out");
  }
  result = std::make_unique<SweepResult>(MaxStepsFor(rows));
  return RunCliSweep(request, name, rows, true, *result);
}

}  // namespace beamlab
