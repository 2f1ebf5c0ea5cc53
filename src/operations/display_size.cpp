#include "operations/display_size.hpp"

namespace beamlab {

namespace {

constexpr double kHighBandEdge = 25;    // MHz
constexpr int kTallScreenRows = 42;     // 43 and 50 rows

}  // namespace

DefaultIncrement DefaultIncrementFor(double frequency, int screenRows) {
  const bool tall = screenRows > kTallScreenRows;
  if (frequency > kHighBandEdge) {
    return tall ? DefaultIncrement{static_cast<double>(0.025f), 20} : DefaultIncrement{static_cast<double>(0.05f), 10};
  }
  return tall ? DefaultIncrement{static_cast<double>(0.01f), 20} : DefaultIncrement{static_cast<double>(0.02f), 10};
}

}  // namespace beamlab
