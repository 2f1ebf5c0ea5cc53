// UTF-8 as the terminal sends it, read byte by byte so that a byte that is no character
// (a Latin-1 letter, an 8-bit Alt key) is dropped on its own and the key after it still counts.
#pragma once

#include <string_view>

namespace beamlab {

// The number of bytes of the UTF-8 character that begins with the byte `lead`: 1 for
// ASCII, 2 to 4 after a lead byte, 0 for a byte that begins none (a continuation byte, C0,
// C1, F5 to FF).
int Utf8SequenceLength(int lead);

// True for a byte that continues a UTF-8 character (10xxxxxx).
bool IsUtf8Continuation(int byte);

// The code point of a whole UTF-8 sequence, or -1 when it is not well formed (an overlong
// form, a surrogate, beyond U+10FFFF, a wrong length).
int Utf8CodePoint(std::string_view bytes);

}  // namespace beamlab
