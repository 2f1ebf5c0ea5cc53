#include "app/cli/plot_command.hpp"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "app/cli/cli_values.hpp"
#include "app/cli/output_file.hpp"
#include "app/cli/plot_subcommands.hpp"
#include "plots/plot_page.hpp"
#include "graphics/page_png.hpp"

namespace beamlab {

namespace {

constexpr int kDefaultMode = 12;
constexpr int kModes[] = {2, 9, 10, 11, 12};

const std::vector<const CliCommand*>& PlotSubcommands() {
  static const std::vector<const CliCommand*> subcommands{
      &PlotAntennaCommand(),
      &PlotPolarCommand(),
      &PlotLinearCommand(),
      &PlotGraphCommand(),
      &PlotSmithCommand(),
  };
  return subcommands;
}

}  // namespace

CliStatus RunPlot(const CliRequest& request, PlotDraw draw) {
  const CliArgs& args = request.args;
  int mode = kDefaultMode;
  std::string error = ReadChoiceOption(args, "mode", kModes, mode);
  const std::string* output = args.Value("output");
  if (error.empty() && (output == nullptr || output->empty())) error = "-o FILE.png is needed: where to write the picture";
  if (!error.empty()) return UsageError("plot: " + error);

  GraphicsPage page;
  BeginPage(page, mode);
  const CliStatus drawn = draw(request, LocalNow(), page);
  if (drawn.exitCode != kExitOk) return drawn;
  const std::vector<std::uint8_t> png = EncodePagePng(page, args.Has("raw") ? PngShape::kRaw : PngShape::kScreen);
  const std::string written = WriteOutputFile(*output, std::string(png.begin(), png.end()), args.Has("force"));
  if (!written.empty()) return Failure(written);
  return {};
}

std::string PlotFileName(const CliRequest& request) {
  return std::filesystem::path(request.fileName).filename().string();
}

const CliCommand& PlotCommand() {
  static const CliCommand command{
      "plot",
      "a plot as a PNG picture",
      "PLOT FILE.INP [OPTIONS] -o FILE.png",
      "Draws one of the interactive program's plots, exactly as it shows it, and writes it\n"
      "as a palette PNG picture (the page's colour numbers as indices). \"beamlab-cli plot\n"
      "PLOT --help\" describes each plot.",
      {
          {"mode", "2|9|10|11|12", "graphics mode: 640 x 200, 350 or 480 pixels; default 12 (640 x 480, 16 colours)"},
          {"output", "FILE.png", "the picture to write", 'o'},
          {"force", "", "replace FILE.png when it exists (only ever a regular file)"},
          {"raw", "", "the page's own pixels, not stretched to 640 x 480"},
      },
      nullptr,
      true,
      &PlotSubcommands(),
      false,
  };
  return command;
}

}  // namespace beamlab
