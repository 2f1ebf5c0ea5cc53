#include "design/numbers.hpp"

#include <array>
#include <charconv>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace beamlab {

double NumericValue(std::string_view text) {
  size_t pos = 0;
  while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t')) ++pos;
  std::string number;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) number += text[pos++];
  bool digits = false;
  while (pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos]))) {
    number += text[pos++];
    digits = true;
  }
  if (pos < text.size() && text[pos] == '.') {
    number += text[pos++];
    while (pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos]))) {
      number += text[pos++];
      digits = true;
    }
  }
  if (!digits) return 0.0;
  if (pos < text.size() && (text[pos] == 'E' || text[pos] == 'e' || text[pos] == 'D' || text[pos] == 'd')) {
    size_t exponent = pos + 1;
    std::string exponentText = "e";
    if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) {
      exponentText += text[exponent++];
    }
    bool exponentDigits = false;
    while (exponent < text.size() && std::isdigit(static_cast<unsigned char>(text[exponent]))) {
      exponentText += text[exponent++];
      exponentDigits = true;
    }
    if (exponentDigits) number += exponentText;
  }
  const double value = std::strtod(number.c_str(), nullptr);
  return std::isfinite(value) ? value : 0.0;
}

namespace {

// Shortest round-trip digits and decimal exponent of a positive finite value, cut to at
// most 16 significant digits: value = 0.d1d2d3... x 10^exponent.
struct Digits {
  std::string digits;
  int exponent;
};

Digits ShortestDigits(double value) {
  std::array<char, 64> buffer{};
  auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                              std::chars_format::scientific);
  std::string scientific(buffer.data(), result.ptr);
  const size_t e = scientific.find('e');
  std::string mantissa = scientific.substr(0, e);
  int exponent = std::atoi(scientific.c_str() + e + 1) + 1;
  std::string digits;
  for (char c : mantissa) {
    if (c != '.') digits += c;
  }
  if (digits.size() > 16) {
    std::snprintf(buffer.data(), buffer.size(), "%.15e", value);
    scientific = buffer.data();
    const size_t e16 = scientific.find('e');
    exponent = std::atoi(scientific.c_str() + e16 + 1) + 1;
    digits.clear();
    for (char c : scientific.substr(0, e16)) {
      if (c != '.') digits += c;
    }
  }
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  return {digits, exponent};
}

}  // namespace

std::string NumberText(double value) {
  if (value == 0.0 || !std::isfinite(value)) return " 0";
  std::string text(1, value < 0 ? '-' : ' ');
  const Digits d = ShortestDigits(std::fabs(value));
  const int count = static_cast<int>(d.digits.size());
  if (d.exponent > 16 || d.exponent < -15) {
    text.append(d.digits, 0, 1);
    if (count > 1) text.append(".").append(d.digits, 1);
    const int exponent = d.exponent - 1;
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    return text.append(buffer);
  }
  if (d.exponent <= 0) {
    return text.append(".").append(static_cast<size_t>(-d.exponent), '0').append(d.digits);
  }
  if (d.exponent >= count) {
    return text.append(d.digits).append(static_cast<size_t>(d.exponent - count), '0');
  }
  const size_t integerDigits = static_cast<size_t>(d.exponent);
  return text.append(d.digits, 0, integerDigits).append(".").append(d.digits, integerDigits);
}

std::string ShortestNumber(double value) {
  std::array<char, 32> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return std::string(buffer.data(), result.ptr);
}

std::string FormatPicture(double value, std::string_view picture) {
  const size_t point = picture.find('.');
  const int integerPlaces = static_cast<int>(point == std::string_view::npos ? picture.size() : point);
  const int decimals = point == std::string_view::npos ? 0 : static_cast<int>(picture.size() - point - 1);
  const int width = static_cast<int>(picture.size());

  char buffer[400];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
  std::string text = buffer;
  const bool negative = text[0] == '-';
  std::string magnitude = negative ? text.substr(1) : text;
  std::string integerPart = magnitude.substr(0, magnitude.find('.'));
  const std::string fraction = decimals > 0 ? magnitude.substr(magnitude.find('.')) : "";
  const bool zeroInteger = integerPart == "0";

  const int needed = (negative ? 1 : 0) + (zeroInteger ? 0 : static_cast<int>(integerPart.size()));
  if (needed > integerPlaces) {
    return std::string("%").append(text);
  }
  if (zeroInteger) {
    integerPart = needed < integerPlaces ? "0" : "";
  }
  std::string body(negative ? "-" : "");
  body.append(integerPart).append(fraction);
  if (static_cast<int>(body.size()) < width) body.insert(0, static_cast<size_t>(width) - body.size(), ' ');
  return body;
}

long long RoundHalfEven(double value) {
  return static_cast<long long>(std::nearbyint(value));
}

std::string KeepDecimals(std::string text, int decimals) {
  const size_t point = text.find('.');
  if (point != std::string::npos && text.size() > point + 1 + static_cast<size_t>(decimals)) {
    text.resize(point + 1 + static_cast<size_t>(decimals));
  }
  return text;
}

std::string UnsignedNumberText(double value) {
  std::string text = NumberText(value);
  if (!text.empty() && text[0] == ' ') text.erase(0, 1);
  return text;
}

}  // namespace beamlab
