#include "app/cli/plot_linear_command.hpp"

#include <filesystem>
#include <vector>

#include "app/cli/pattern_command.hpp"
#include "app/cli/plot_command.hpp"
#include "plots/linear_plot.hpp"

namespace beamlab {

namespace {

constexpr int kScales[] = {kFullView, kNarrowView};

// The page in the state the S and Z keys give it: --scale 6 for the +-30 degree view,
// --line-13 for the -13 dB line.
CliStatus DrawLinear(const CliRequest& request, const std::tm& now, GraphicsPage& page) {
  int scale = kFullView;
  std::string error = ReadChoiceOption(request.args, "scale", kScales, scale);
  CliPattern pattern(PatternArraySizeFor(request.screenRows));
  if (error.empty()) error = ComputeCliPattern(request, pattern);
  if (!error.empty()) return UsageError("plot linear: " + error);
  const std::string fileName = std::filesystem::path(request.fileName).filename().string();
  DrawLinearPlot(page, LinearPlotHandOver(pattern.settings, pattern.results, page.Mode(), fileName,
                                          pattern.frequency.text, now),
                 scale);
  if (request.args.Has("line-13")) ShowMinus13Line(page);
  return {};
}

CliStatus RunPlotLinear(const CliRequest& request) { return RunPlot(request, DrawLinear); }

std::vector<CliOption> LinearOptions() {
  std::vector<CliOption> options = PatternOptions();
  options.push_back({"scale", "1|6", "1: the full +-180 degrees (default); 6: +-30 degrees, six times wider"});
  options.push_back({"line-13", "", "with the dotted -13 dB line and its labels"});
  return options;
}

}  // namespace

const CliCommand& PlotLinearCommand() {
  static const CliCommand command{
      "linear",
      "the radiation pattern as dB against angle",
      "FILE.INP [--freq MHZ] --plane E|H [--stack N --spacing WL | --ground --heights H1,H2,...] "
      "[--mode 2|9|10|11|12] [--scale 1|6] [--line-13] -o FILE.png [--force] [--raw]",
      "Draws the pattern that \"beamlab-cli pattern\" prints as Graphics, Linear plot shows it:\n"
      "the gain relative to its highest, 0 to -60 dB from the top, against the angle from\n"
      "-180 to 180 degrees with 0 in the middle (both halves in free space, the left half\n"
      "over ground). --scale 6 and --line-13 show what its S and Z keys show.",
      LinearOptions(),
      RunPlotLinear,
  };
  return command;
}

}  // namespace beamlab
