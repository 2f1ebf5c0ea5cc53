// The PC character set (code page 437) in Unicode: what each of the 256 screen codes looks like.
#pragma once

#include <cstdint>

namespace beamlab {

// The Unicode character that shows CP437 code `code`: the PC's graphic set, including the
// symbols of the control range (1 is a smiling face, 26 a right arrow). Code 0 shows as a
// blank and code 255 as a no-break space, as on the PC screen.
char32_t Cp437ToUnicode(std::uint8_t code);

// The CP437 code that shows `character`, or -1 when the PC character set has none.
int UnicodeToCp437(char32_t character);

}  // namespace beamlab
