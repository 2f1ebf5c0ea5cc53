#include "app/cli/plot_antenna_command.hpp"

#include "app/cli/cli_values.hpp"
#include "app/cli/plot_command.hpp"
#include "plots/antenna_display.hpp"

namespace beamlab {

namespace {

CliStatus DrawAntenna(const CliRequest& request, const std::tm&, GraphicsPage& page) {
  double frequency = 0;
  const std::string error = ReadFrequencyOption(request.args, "freq", request.loaded.geometry, frequency);
  if (!error.empty()) return UsageError("plot antenna: " + error);
  const std::string fileName = PlotFileName(request);
  DrawAntennaDisplay(page, {request.loaded.geometry, fileName, request.loaded.design.unitCode}, frequency);
  return {};
}

CliStatus RunPlotAntenna(const CliRequest& request) { return RunPlot(request, DrawAntenna); }

}  // namespace

const CliCommand& PlotAntennaCommand() {
  static const CliCommand command{
      "antenna",
      "the antenna drawn to scale",
      "FILE.INP [--freq MHZ] [--mode 2|9|10|11|12] -o FILE.png [--force] [--raw]",
      "Draws the design from above as Graphics, Display Antenna does: the boom and the\n"
      "elements to scale (280 pixels per half wavelength at the frequency, less for a boom\n"
      "longer than a wavelength), with names, lengths, positions and the centre of gravity.",
      {
          {"freq", "MHZ", "the frequency the drawing is scaled for; default: the band guessed from the reflector"},
      },
      RunPlotAntenna,
  };
  return command;
}

}  // namespace beamlab
