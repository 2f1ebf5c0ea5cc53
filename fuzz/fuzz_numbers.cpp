// Feeds arbitrary text to NumericValue and arbitrary doubles to NumberText: values are
// always finite, and a number text reads back to the value it was made from (to the 16
// significant digits it keeps). Near the largest double those 16 digits round beyond it,
// so the round trip is checked below 1e308.
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "design/numbers.hpp"

namespace {

constexpr double kRoundTripLimit = 1e308;

// Significant digits of the shortest text that reads back to `value`.
int ShortestDigitCount(double value) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
  int digits = 0;
  for (const char* c = buffer; c < result.ptr && *c != 'e'; ++c) digits += *c >= '0' && *c <= '9';
  return digits;
}

void CheckRoundTrip(double value) {
  if (!std::isfinite(value)) return;
  beamlab::FormatPicture(value, "###.###");
  beamlab::FormatPicture(value, "####.#####");
  if (std::fabs(value) >= kRoundTripLimit) return;
  const std::string text = beamlab::NumberText(value);
  const double back = beamlab::NumericValue(text);
  if (value == 0.0 || ShortestDigitCount(value) <= 16) {
    if (back != value) __builtin_trap();
  } else if (std::fabs(back - value) > std::fabs(value) * 1e-15) {
    __builtin_trap();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const double value = beamlab::NumericValue(text);
  if (!std::isfinite(value)) __builtin_trap();
  CheckRoundTrip(value);
  if (size >= sizeof(double)) {
    double raw;
    std::memcpy(&raw, data, sizeof raw);
    CheckRoundTrip(raw);
  }
  return 0;
}
