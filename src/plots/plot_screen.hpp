// What every plot shares: taking over the display with the graphics page, waiting for the
// user to dismiss the picture, and giving the display back to the text screen.
#pragma once

#include <string>

#include "ui_kit/console.hpp"
#include "ui_kit/graphics_page.hpp"

namespace beamlab {

// The colours of a plot (in the two-colour and monochrome modes every one of them draws as
// the foreground).
inline constexpr int kPlotTextColour = 12;
inline constexpr int kPlotGridColour = 11;
inline constexpr int kPlotCurveColour = 14;

// Switches the display to the graphics page in `mode`, cleared, with the foreground at the
// plot text colour in the colour modes and at the mode's own foreground otherwise; returns
// the page to draw on. `hardCopyName` names the page's PNG hard copy.
GraphicsPage& BeginPlot(Console& console, int mode, std::string hardCopyName);

// Switches the foreground between the plot text colour and the grid colour in the colour
// modes; in the others the foreground stays the mode's own.
void UsePlotColour(GraphicsPage& page, int colour);

// Waits until Enter is pressed or the left button is down; other keys are read and
// discarded, the right button is ignored.
void WaitForDismiss(Console& console);

// Gives the display back to the text screen; the caller then redraws it.
void LeaveGraphics(Console& console);

}  // namespace beamlab
