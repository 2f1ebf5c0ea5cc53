// The PC keys that terminal input stands for, as ncurses reports it.
#pragma once

#include "ui_kit/keys.hpp"

namespace beamlab {

// The PC key for one result of wget_wch: a KEY_* code when `keyCode` (wget_wch returned
// KEY_CODE_YES), else a typed character. Function keys, arrows and the editing keys become
// extended keys with their PC scan codes, Shift-Tab included; Enter (13, 10 or the keypad's)
// is 13 and Backspace (127 or the key code) 8; control characters stay what they are
// (Ctrl-X 24, Ctrl-C 3, Tab 9, Esc 27); other characters become their CP437 codes.
// "" for input that stands for no PC key.
Key PcKey(bool keyCode, int value);

// The Alt+letter key that Escape followed at once by this input stands for (the way a
// terminal sends Alt+letter), or "" when the input is not a letter.
Key AltKeyAfterEscape(bool keyCode, int value);

}  // namespace beamlab
