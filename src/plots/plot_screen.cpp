#include "plots/plot_screen.hpp"

#include <utility>

namespace beamlab {

GraphicsPage& BeginPlot(Console& console, int mode, std::string hardCopyName) {
  console.EnterGraphics(mode, std::move(hardCopyName));
  GraphicsPage& page = console.Graphics();
  UsePlotColour(page, kPlotTextColour);
  return page;
}

void UsePlotColour(GraphicsPage& page, int colour) {
  if (page.Layout().Colour()) page.SetForeground(colour);
}

// Blocks for each event instead of polling, which is the same to the user and costs no
// processor time while the picture is shown.
void WaitForDismiss(Console& console) {
  for (;;) {
    const std::optional<InputEvent> event = console.NextEvent(true);
    if (!event) continue;
    if (event->kind == InputEvent::Kind::kMouse) {
      if (event->mouse.left) return;
    } else if (event->key == Key(1, kEnter)) {
      return;
    }
  }
}

void LeaveGraphics(Console& console) { console.LeaveGraphics(); }

}  // namespace beamlab
