#include "app/cli/json_writer.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace beamlab {
namespace {

TEST(JsonNumber, ShortestDigitsThatReadBack) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {14.2, "14.2"},
      {14, "14"},
      {0.1 + 0.2, "0.30000000000000004"},
      {static_cast<double>(0.02f), "0.019999999552965164"},
      {-46.59, "-46.59"},
      {1e-7, "1e-07"},
      {std::numeric_limits<double>::infinity(), "null"},
      {std::numeric_limits<double>::quiet_NaN(), "null"},
  };
  for (const auto& c : cases) EXPECT_EQ(JsonNumber(c.value), c.text) << c.text;
}

TEST(JsonString, EscapesQuotesBackslashesAndControls) {
  EXPECT_EQ(JsonString(" 38.58-j46.59"), "\" 38.58-j46.59\"");
  EXPECT_EQ(JsonString("a\"b\\c\n\x01"), "\"a\\\"b\\\\c\\u000a\\u0001\"");
}

TEST(JsonObject, FieldsInOrderWithNesting) {
  JsonObject inner;
  inner.Number("r", 26.21).Number("x", -2.68);
  JsonObject outer;
  outer.Number("frequency", 14.175)
      .Object("feed_impedance", inner)
      .Numbers("gain", {1, 2.5})
      .Objects("steps", {inner, JsonObject{}})
      .Integer("center_step", 11)
      .String("plane", "E");
  EXPECT_EQ(outer.Text(),
            "{\"frequency\": 14.175, \"feed_impedance\": {\"r\": 26.21, \"x\": -2.68}, \"gain\": [1, 2.5], "
            "\"steps\": [{\"r\": 26.21, \"x\": -2.68}, {}], \"center_step\": 11, \"plane\": \"E\"}");
}

}  // namespace
}  // namespace beamlab
