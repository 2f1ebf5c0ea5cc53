// What every plot shares: taking over the display with the graphics page, waiting for the
// user to dismiss the picture, and giving the display back to the text screen.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ui_kit/console.hpp"
#include "graphics/graphics_page.hpp"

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

// The same start on a page of its own, for a plot drawn without a display (beamlab-cli).
void BeginPage(GraphicsPage& page, int mode);

// The hard copy's name of plot `plotName` of the design saved as `fileName`: the file's
// name without its extension, a hyphen and the plot ("3EL20M.INP" -> "3EL20M-antenna");
// "BEAMLAB-antenna" for a design never saved.
std::string PlotHardCopyName(std::string_view fileName, std::string_view plotName);

// Switches the foreground between the plot text colour and the grid colour in the colour
// modes; in the others the foreground stays the mode's own.
void UsePlotColour(GraphicsPage& page, int colour);

// Waits until Enter is pressed or the left button is down; other keys are read and
// discarded, the right button is ignored.
void WaitForDismiss(Console& console);

// For a plot with keys of its own: waits for the next key and returns it, or nothing once
// Enter is pressed or the left button is down; the right button is ignored.
std::optional<Key> NextPlotKey(Console& console);

// Gives the display back to the text screen; the caller then redraws it.
void LeaveGraphics(Console& console);

}  // namespace beamlab
