// The eleven help topics: each a heading and prose lines shown in an alert box of its own size.
#pragma once

#include <string>
#include <vector>

namespace beamlab {

inline constexpr int kHelpTopicCount = 11;

struct HelpTopic {
  int top, left, bottom, right;     // the box on the screen
  std::vector<const char*> lines;   // heading first; a line starting with "|" has an empty line before it
};

// Topic 1..11 (the Help menu item and the HelpContext value); nullptr outside that range.
const HelpTopic* HelpTopicByNumber(int number);

// The topic as alert text: every line after one blank, ended by the "|" line break.
std::string HelpTopicText(const HelpTopic& topic);

}  // namespace beamlab
