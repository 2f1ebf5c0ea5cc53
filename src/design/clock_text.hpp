// The time of day as the report and the plots show it.
#pragma once

#include <ctime>
#include <string>

namespace beamlab {

// Hours and minutes, "hh:mm" with leading zeros.
std::string TimeOfDayText(const std::tm& now);

}  // namespace beamlab
