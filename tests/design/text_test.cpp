#include "design/text.hpp"

#include <gtest/gtest.h>

namespace beamlab {
namespace {

TEST(WrapText, BreaksAtBlanksWithinTheWidth) {
  using Lines = std::vector<std::string>;
  const struct {
    std::string text;
    size_t width;
    Lines lines;
  } cases[] = {
      {"", 10, {""}},
      {"short", 10, {"short"}},
      {"exactly 10", 10, {"exactly 10"}},
      {"one two three four", 9, {"one two", "three", "four"}},
      {"  blanks   around  ", 7, {"blanks", "around"}},
      {"abcdefghijklmno", 6, {"abcdef", "ghijkl", "mno"}},
      {"a verylongword b", 5, {"a", "veryl", "ongwo", "rd b"}},
      {"x", 0, {"x"}},
  };
  for (const auto& c : cases) EXPECT_EQ(WrapText(c.text, c.width), c.lines) << c.text;
}

}  // namespace
}  // namespace beamlab
