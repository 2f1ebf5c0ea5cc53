#include "design/clock_text.hpp"

#include "design/numbers.hpp"

namespace beamlab {

namespace {

// A value 0..99 as two digits with a leading zero.
std::string TwoDigits(int value) {
  std::string text = FormatPicture(value, "##");
  for (char& c : text) {
    if (c == ' ') c = '0';
  }
  return text;
}

}  // namespace

std::string TimeOfDayText(const std::tm& now) { return TwoDigits(now.tm_hour) + ":" + TwoDigits(now.tm_min); }

}  // namespace beamlab
