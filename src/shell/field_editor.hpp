// The field input editor and the program's beep: one typed field at the cursor, filtered by a
// character set, numbers shown in a fixed decimal format, with the control results callers act on.
#pragma once

#include <string>
#include <string_view>

#include "design/input_chars.hpp"
#include "ui_kit/console.hpp"

namespace beamlab {

// Results that are not typed text.
inline constexpr std::string_view kFieldEscape = "\x1b";     // Esc, right button, click on the menu bar
inline constexpr std::string_view kFieldUnchanged = "\r";    // Enter without change
inline constexpr std::string_view kFieldCellClicked = "R";   // table mode: a click moved the cell
// Navigation keys of a field that shows its value come back as the letter whose code is the
// key's scan code: Del "S", Up "H", Down "P", Left "K", Right "M", Home "G", PgUp "I",
// PgDn "Q", End "O".

inline constexpr int kSingleKeyWidth = 0;  // width of a one-key (yes/no) question
inline constexpr int kTableCellWidth = 10; // width that puts the editor in element-table mode

// The program's beep: 900 Hz then 800 Hz, each for 0.2 clock ticks.
void Beep(Console& console);

// The number format of a field with `decimals` decimals: 8 - decimals "#", the point and
// `decimals` "#" ("#####.###" for 3).
std::string FieldPicture(int decimals);

// Edits one field at the cursor. On entry `row` and `column` become the cursor position (the
// field starts there; typed characters go from column + 1); in table mode a click that moves
// the cell leaves the clicked row and snapped column in them. `text` holds the initial text
// and receives the result: the typed text in capitals, the initial text on Enter when
// nothing was typed, or one of the control results above. Colour A is normally NormalFore,
// colour B NormalBack. F1 trapping is switched on.
void FieldEditor(Console& console, int& row, int& column, int width, std::string_view charSet,
                 std::string& text, int decimals, int colourA, int colourB);

}  // namespace beamlab
