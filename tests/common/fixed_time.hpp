// A calendar time fixed by a test, for the texts that print a date and a time.
#pragma once

#include <ctime>

namespace beamlab {

// The broken-down time of `year`-`month`-`day` (month 1..12) at hour:minute:second.
inline std::tm FixedTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
  std::tm time{};
  time.tm_year = year - 1900;
  time.tm_mon = month - 1;
  time.tm_mday = day;
  time.tm_hour = hour;
  time.tm_min = minute;
  time.tm_sec = second;
  return time;
}

}  // namespace beamlab
