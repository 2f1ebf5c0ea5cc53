#include "app/cli/plot_polar_command.hpp"

#include <filesystem>

#include "app/cli/pattern_command.hpp"
#include "app/cli/plot_command.hpp"
#include "plots/polar_plot.hpp"

namespace beamlab {

namespace {

// The page as its hard copy shows it: the credit line in place of the hard-copy prompt.
CliStatus DrawPolar(const CliRequest& request, const std::tm& now, GraphicsPage& page) {
  CliPattern pattern(PatternArraySizeFor(request.screenRows));
  const std::string error = ComputeCliPattern(request, pattern);
  if (!error.empty()) return UsageError("plot polar: " + error);
  const std::string fileName = std::filesystem::path(request.fileName).filename().string();
  DrawPolarPlot(page, PolarPlotHandOver(pattern.settings, pattern.results, page.Mode(),
                                        request.loaded.design.elementCount, fileName, pattern.frequency.text, now));
  PrintCredit(page);
  return {};
}

CliStatus RunPlotPolar(const CliRequest& request) { return RunPlot(request, DrawPolar); }

}  // namespace

const CliCommand& PlotPolarCommand() {
  static const CliCommand command{
      "polar",
      "the radiation pattern on a polar grid",
      "FILE.INP [--freq MHZ] --plane E|H [--stack N --spacing WL | --ground --heights H1,H2,...] "
      "[--mode 2|9|10|11|12] -o FILE.png [--force] [--raw]",
      "Draws the pattern that \"beamlab-cli pattern\" prints as Graphics, Polar plot shows it:\n"
      "the highest gain on the outer circle and every 10 dB below it 1.8 times nearer the\n"
      "centre, on dotted circles of -3 to -40 dB; the whole circle in free space (the\n"
      "computed half mirrored), the upper half over ground.",
      PatternOptions(),
      RunPlotPolar,
  };
  return command;
}

}  // namespace beamlab
