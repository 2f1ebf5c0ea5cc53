// Numbers as other programs' files carry them: rounded to a number of significant digits
// before they are written as number text without the sign place (UnsignedNumberText).
#pragma once

namespace beamlab {

// The value rounded to `digits` significant digits, so that 5.334000066 (feet through a
// single-precision factor) is written as 5.334.
double RoundToSignificant(double value, int digits);

}  // namespace beamlab
