// Colour schemes: for each role the screens give their text (normal text, reverse rows,
// accents, the menus and so on), the PC text colours it is drawn in, one table per scheme.
#pragma once

#include <array>
#include <cstddef>

#include "ui_kit/menu_bar.hpp"
#include "ui_kit/text_screen.hpp"

namespace beamlab {

enum class ColourRole {
  kNormal,            // the screen's own text
  kReverse,           // the status line, title rows, prompts and typed fields
  kAccent,            // the file name and the directory on reverse rows
  kTableHeader,       // the header row over a table of results (the maximize table)
  kSummaryRow,        // the summary rows under the maximize table
  kPlainScreen,       // the plain screen the program leaves behind or reports on
  kMenuText,          // menu titles and items
  kMenuAccess,        // their access letters
  kMenuDisabled,      // greyed items (fore only)
  kMenuCursor,        // the selection bar
  kMenuCursorAccess,  // the access letter in the selection bar (fore only)
  kCount,
};

struct ColourPair {
  int fore;
  int back;
};

struct ColourScheme {
  std::array<ColourPair, static_cast<size_t>(ColourRole::kCount)> roles;

  ColourPair Of(ColourRole role) const { return roles[static_cast<size_t>(role)]; }
};

// The colour scheme and the monochrome scheme.
const ColourScheme& ColourSchemeFor(bool color);

// Makes the role's colours the screen's print colours.
void UseColours(TextScreen& screen, const ColourScheme& scheme, ColourRole role);

// The menu bar's colours in the scheme.
MenuColours MenuColoursOf(const ColourScheme& scheme);

}  // namespace beamlab
