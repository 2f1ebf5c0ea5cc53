// UTF-8 as BEAMLAB writes it: the length of the well-formed character at a position, and
// a text made safe to print on a terminal.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace beamlab {

// The number of bytes of the well-formed UTF-8 character that starts at `pos`; 0 when the
// bytes there are no such character (a stray byte, a cut or overlong sequence, a surrogate).
size_t Utf8CharacterLength(std::string_view text, size_t pos);

// The text with every control character (C0, DEL, C1) and every byte that is not well-formed
// UTF-8 written as "\xNN", so that no message can drive the terminal it is printed on and no
// name can add a line to a file it is written into. Every name written goes through it.
std::string PrintableText(std::string_view text);

}  // namespace beamlab
