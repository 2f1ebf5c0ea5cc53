#include "design/utf8_text.hpp"

namespace beamlab {

namespace {

constexpr unsigned kDelete = 0x7F;
constexpr unsigned kLastC1Control = 0x9F;

bool InRange(std::string_view text, size_t pos, unsigned low, unsigned high) {
  if (pos >= text.size()) return false;
  const auto byte = static_cast<unsigned char>(text[pos]);
  return byte >= low && byte <= high;
}

}  // namespace

size_t Utf8CharacterLength(std::string_view text, size_t pos) {
  const auto lead = static_cast<unsigned char>(text[pos]);
  if (lead < 0x80) return 1;
  // The second byte's range depends on the lead byte (no overlong forms, no surrogates,
  // nothing beyond U+10FFFF); any further bytes are 0x80..0xBF.
  unsigned low = 0x80;
  unsigned high = 0xBF;
  size_t length = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (!InRange(text, pos + 1, low, high)) return 0;
  for (size_t i = 2; i < length; ++i) {
    if (!InRange(text, pos + i, 0x80, 0xBF)) return 0;
  }
  return length;
}

std::string PrintableText(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string printable;
  for (size_t pos = 0; pos < text.size();) {
    const size_t length = Utf8CharacterLength(text, pos);
    const auto byte = static_cast<unsigned char>(text[pos]);
    // U+0080..U+009F are C2 80..C2 9F.
    const bool c1 = length == 2 && byte == 0xC2 && static_cast<unsigned char>(text[pos + 1]) <= kLastC1Control;
    if (length == 0 || byte < 0x20 || byte == kDelete || c1) {
      const size_t count = c1 ? 2 : 1;
      for (size_t i = 0; i < count; ++i) {
        const auto escaped = static_cast<unsigned char>(text[pos + i]);
        printable.append("\\x").append(1, kHex[escaped >> 4]).append(1, kHex[escaped & 15]);
      }
      pos += count;
      continue;
    }
    printable.append(text.substr(pos, length));
    pos += length;
  }
  return printable;
}

}  // namespace beamlab
