#include "terminal/terminal_cp437.hpp"

#include <array>

namespace beamlab {

namespace {

// Codes 0..31: the glyphs the PC shows for the control range (0 as a blank).
constexpr std::array<char32_t, 32> kControlGlyphs = {
    U' ', U'☺', U'☻', U'♥', U'♦', U'♣', U'♠', U'•', U'◘', U'○', U'◙', U'♂', U'♀', U'♪', U'♫', U'☼',
    U'►', U'◄', U'↕', U'‼', U'¶', U'§', U'▬', U'↨', U'↑', U'↓', U'→', U'←', U'∟', U'↔', U'▲', U'▼',
};

// Codes 128..255: accented letters, currency, box drawing, blocks, Greek and mathematics.
constexpr std::array<char32_t, 128> kUpperHalf = {
    U'Ç', U'ü', U'é', U'â', U'ä', U'à', U'å', U'ç', U'ê', U'ë', U'è', U'ï', U'î', U'ì', U'Ä', U'Å',
    U'É', U'æ', U'Æ', U'ô', U'ö', U'ò', U'û', U'ù', U'ÿ', U'Ö', U'Ü', U'¢', U'£', U'¥', U'₧', U'ƒ',
    U'á', U'í', U'ó', U'ú', U'ñ', U'Ñ', U'ª', U'º', U'¿', U'⌐', U'¬', U'½', U'¼', U'¡', U'«', U'»',
    U'░', U'▒', U'▓', U'│', U'┤', U'╡', U'╢', U'╖', U'╕', U'╣', U'║', U'╗', U'╝', U'╜', U'╛', U'┐',
    U'└', U'┴', U'┬', U'├', U'─', U'┼', U'╞', U'╟', U'╚', U'╔', U'╩', U'╦', U'╠', U'═', U'╬', U'╧',
    U'╨', U'╤', U'╥', U'╙', U'╘', U'╒', U'╓', U'╫', U'╪', U'┘', U'┌', U'█', U'▄', U'▌', U'▐', U'▀',
    U'α', U'ß', U'Γ', U'π', U'Σ', U'σ', U'µ', U'τ', U'Φ', U'Θ', U'Ω', U'δ', U'∞', U'φ', U'ε', U'∩',
    U'≡', U'±', U'≥', U'≤', U'⌠', U'⌡', U'÷', U'≈', U'°', U'∙', U'·', U'√', U'ⁿ', U'²', U'■', U'\u00A0',
};

constexpr char32_t kHouse = U'⌂';  // code 127

}  // namespace

char32_t Cp437ToUnicode(std::uint8_t code) {
  if (code < kControlGlyphs.size()) return kControlGlyphs[code];
  if (code == 127) return kHouse;
  if (code < 128) return code;
  return kUpperHalf[code - 128];
}

int UnicodeToCp437(char32_t character) {
  if (character >= U' ' && character < 127) return static_cast<int>(character);
  for (int code = 0; code < 256; ++code) {
    if (Cp437ToUnicode(static_cast<std::uint8_t>(code)) == character) return code;
  }
  return -1;
}

}  // namespace beamlab
