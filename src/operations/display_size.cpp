#include "operations/display_size.hpp"

namespace beamlab {

namespace {

constexpr double kHighBandEdge = 25;  // MHz
constexpr int kTallScreenRows = 42;   // the 43- and 50-row screens are above this

}  // namespace

DefaultIncrement DefaultIncrementFor(double frequency, int screenRows) {
  const bool tall = screenRows > kTallScreenRows;
  const bool high = frequency > kHighBandEdge;
  if (tall) return {static_cast<double>(high ? 0.025f : 0.01f), 20};
  return {static_cast<double>(high ? 0.05f : 0.02f), 10};
}

}  // namespace beamlab
