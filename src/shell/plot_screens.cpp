#include "shell/plot_screens.hpp"

#include <cctype>
#include <optional>

#include "plots/plot_page.hpp"
#include "plots/sweep_graph.hpp"
#include "shell/plot_display.hpp"

namespace beamlab {

void PolarPlot(Console& console, const PolarPlotInputs& inputs) {
  GraphicsPage& page = BeginPlot(console, inputs.mode, PlotHardCopyName(inputs.fileName, "polar"));
  DrawPolarPlot(page, inputs);
  PrintHardCopyPrompt(page);
  console.Pause(kHardCopyPromptSeconds);
  PrintCredit(page);
  WaitForDismiss(console);
  LeaveGraphics(console);
}

std::string LinearPlot(Console& console, const LinearPlotInputs& inputs) {
  GraphicsPage& page = BeginPlot(console, inputs.mode, PlotHardCopyName(inputs.fileName, "linear"));
  int angleScale = kFullView;
  bool lineShown = false;
  DrawLinearPlot(page, inputs, angleScale);
  for (std::optional<Key> key; (key = NextPlotKey(console));) {
    const int letter = std::toupper(static_cast<unsigned char>(key->Character()));
    if (letter == 'S') {
      angleScale = angleScale == kFullView ? kNarrowView : kFullView;
      lineShown = false;
      DrawLinearPlot(page, inputs, angleScale);
    } else if (letter == 'Z') {
      lineShown ? HideMinus13Line(page) : ShowMinus13Line(page);
      lineShown = !lineShown;
    } else {
      break;
    }
  }
  LeaveGraphics(console);
  return ThreeDecimalText(inputs.freqText);
}

void SmithChart(Console& console, const SmithChartData& data, int mode) {
  GraphicsPage& page = BeginPlot(console, mode, PlotHardCopyName(data.fileName, "smith"));
  SmithChartState state = DrawSmithChart(page, data, console.Now());
  console.ClearKeys();
  while (const std::optional<Key> key = NextPlotKey(console)) SmithChartKey(page, data, state, *key);
  LeaveGraphics(console);
}

void SweepGraph(Console& console, const SweepTables& tables, int mode, const std::string& fileName) {
  GraphicsPage& page = BeginPlot(console, mode, PlotHardCopyName(fileName, "graph"));
  DrawSweepGraph(page, tables, fileName);
  WaitForDismiss(console);
  LeaveGraphics(console);
}

void AntennaDisplay(Console& console, const AntennaDrawing& drawing, double& displayFrequency, int mode,
                    double frequency) {
  if (frequency != 0) displayFrequency = frequency;
  GraphicsPage& page = BeginPlot(console, mode, PlotHardCopyName(drawing.fileName, "antenna"));
  DrawAntennaDisplay(page, drawing, displayFrequency);
  WaitForDismiss(console);
  LeaveGraphics(console);
}

}  // namespace beamlab
