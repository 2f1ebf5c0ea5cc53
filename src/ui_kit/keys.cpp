/*
 * Maps letters to the scan codes of their keys and back, by position within three key rows that
 * both directions share.
 */
#include "ui_kit/keys.hpp"

#include <cctype>
#include <cstring>

namespace beamlab {

namespace {
// Letters in the order of their keys' scan codes: rows QWERTYUIOP (16..25),
// ASDFGHJKL (30..38), ZXCVBNM (44..50).
struct KeyRow {
  const char* letters;
  int firstScanCode;
};
constexpr KeyRow kRows[] = {{"QWERTYUIOP", 16}, {"ASDFGHJKL", 30}, {"ZXCVBNM", 44}};
}  // namespace

int AltScanCode(char letter) {
  const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  for (const KeyRow& row : kRows) {
    // strchr also finds the terminator, so without this test a zero letter would match the first
    // row at offset 10 and give 26.
    const char* found = upper != '\0' ? std::strchr(row.letters, upper) : nullptr;
    if (found != nullptr) return row.firstScanCode + static_cast<int>(found - row.letters);
  }
  return 0;
}

char AltLetter(int scanCode) {
  for (const KeyRow& row : kRows) {
    const int offset = scanCode - row.firstScanCode;
    // 35 is offset 19 in the first row, past its end, then offset 5 in the second: H.
    if (offset >= 0 && offset < static_cast<int>(std::strlen(row.letters))) return row.letters[offset];
  }
  return 0;
}

}  // namespace beamlab
