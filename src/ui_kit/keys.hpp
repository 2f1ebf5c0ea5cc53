// Keys as the PC keyboard delivers them: one character, or character 0 followed by the
// key's scan code for extended keys (function keys, arrows, Alt+letter).
#pragma once

#include <string>

namespace beamlab {

using Key = std::string;  // "" = no key

// The character 255, which no key gives: the shortcut of an item that has none for now.
inline const Key kNoKey(1, static_cast<char>(255));

inline Key ExtendedKey(int scanCode) { return Key{'\0', static_cast<char>(scanCode)}; }
inline bool IsExtendedKey(const Key& key) { return key.size() == 2 && key[0] == '\0'; }
inline int ScanCode(const Key& key) { return IsExtendedKey(key) ? static_cast<unsigned char>(key[1]) : 0; }

namespace scan {
inline constexpr int kShiftTab = 15;
inline constexpr int kF1 = 59;   // F1..F10 are 59..68
inline constexpr int kF10 = 68;
inline constexpr int kHome = 71;
inline constexpr int kUp = 72;
inline constexpr int kPageUp = 73;
inline constexpr int kLeft = 75;
inline constexpr int kRight = 77;
inline constexpr int kEnd = 79;
inline constexpr int kDown = 80;
inline constexpr int kPageDown = 81;
inline constexpr int kInsert = 82;
inline constexpr int kDelete = 83;
inline constexpr int kF11 = 133;
inline constexpr int kF12 = 134;
}  // namespace scan

inline Key FunctionKey(int n) { return ExtendedKey(scan::kF1 + n - 1); }

// Alt+letter: the scan code of the letter's key; 0 for a character that is not a letter.
int AltScanCode(char letter);
// The letter of an Alt+letter scan code, or 0.
char AltLetter(int scanCode);

inline constexpr char kEnter = 13;
inline constexpr char kEscape = 27;
inline constexpr char kTab = 9;
inline constexpr char kBackspace = 8;
inline constexpr char kCtrlX = 24;
inline constexpr char kCtrlC = 3;
inline constexpr char kCtrlP = 16;

}  // namespace beamlab
