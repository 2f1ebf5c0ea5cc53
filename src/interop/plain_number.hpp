// Numbers as other programs' files carry them: the program's number text without the blank
// it keeps for a sign, optionally rounded to a number of significant digits first.
#pragma once

#include <string>

namespace beamlab {

// " .0127" -> ".0127", "-5.334" stays; the shortest digits that read back to the value.
std::string PlainNumber(double value);

// The value rounded to `digits` significant digits, so that 5.334000066 (feet through a
// single-precision factor) is written as 5.334.
double RoundToSignificant(double value, int digits);

}  // namespace beamlab
