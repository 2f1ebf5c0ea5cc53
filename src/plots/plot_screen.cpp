#include "plots/plot_screen.hpp"

#include <filesystem>
#include <utility>

namespace beamlab {

GraphicsPage& BeginPlot(Console& console, int mode, std::string hardCopyName) {
  console.EnterGraphics(mode, std::move(hardCopyName));
  GraphicsPage& page = console.Graphics();
  UsePlotColour(page, kPlotTextColour);
  return page;
}

void BeginPage(GraphicsPage& page, int mode) {
  page.SetMode(mode);
  UsePlotColour(page, kPlotTextColour);
}

std::string PlotHardCopyName(std::string_view fileName, std::string_view plotName) {
  std::string design = std::filesystem::path(fileName).stem().string();
  if (design.empty()) design = "BEAMLAB";
  return design + "-" + std::string(plotName);
}

void UsePlotColour(GraphicsPage& page, int colour) {
  if (page.Layout().Colour()) page.SetForeground(colour);
}

// Blocks for each event instead of polling, which is the same to the user and costs no
// processor time while the picture is shown.
std::optional<Key> NextPlotKey(Console& console) {
  for (;;) {
    const std::optional<InputEvent> event = console.NextEvent(true);
    if (!event) continue;
    if (event->kind == InputEvent::Kind::kMouse) {
      if (event->mouse.left) return std::nullopt;
    } else if (event->key == Key(1, kEnter)) {
      return std::nullopt;
    } else {
      return event->key;
    }
  }
}

void WaitForDismiss(Console& console) {
  while (NextPlotKey(console)) {
  }
}

void LeaveGraphics(Console& console) { console.LeaveGraphics(); }

}  // namespace beamlab
