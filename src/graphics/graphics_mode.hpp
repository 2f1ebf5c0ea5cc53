// The graphics modes a plot can run in: pixel size, colours, the text grid the plots print
// on, and the factors that adapt a 640 x 200 layout to the mode.
#pragma once

namespace beamlab {

struct GraphicsModeLayout {
  int mode;             // the PC video mode number: 2, 9, 10, 11 or 12
  int width;            // pixels
  int height;
  int highestColour;    // 1 in the two-colour and monochrome modes, 15 in the colour ones
  int cellHeight;       // pixel rows of a printed character cell: 8 or 16
  int textRows;         // rows of the plots' text grid
  float verticalScale;  // pixel rows / 200, in single precision
  int bottomRow;        // the last row a plot prints on
  double ellipseAspect; // y-radius / x-radius of a circle as drawn
  double labelNudge;    // 0, 0.5 or 1: scales a plot's extra label offsets in the larger modes

  bool Colour() const { return highestColour == 15; }
};

// The layout of `mode`; any value other than 2, 9, 10, 11 and 12 gives mode 2's.
const GraphicsModeLayout& LayoutOfMode(int mode);

}  // namespace beamlab
