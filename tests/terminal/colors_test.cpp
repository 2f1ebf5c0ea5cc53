#include "terminal/terminal_colors.hpp"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <utility>

namespace beamlab {
namespace {

TEST(TerminalColors, PcColoursSwapTheirRedAndBlueBits) {
  for (int pc = 0; pc < 16; ++pc) {
    const int swapped = (pc & 8) | (pc & 2) | ((pc & 1) << 2) | ((pc & 4) >> 2);
    EXPECT_EQ(kTerminalColorOfPc[pc], swapped) << "PC colour " << pc;
    EXPECT_EQ(kTerminalColorOfPc[kTerminalColorOfPc[pc]], pc);
  }
}

TEST(TerminalColors, PaletteIsThePcDisplays) {
  const struct {
    int pc;
    PaletteColor color;
  } cases[] = {
      {0, {0, 0, 0}},         {1, {0, 0, 667}},        {2, {0, 667, 0}},       {4, {667, 0, 0}},
      {6, {667, 333, 0}},     {7, {667, 667, 667}},    {8, {333, 333, 333}},   {9, {333, 333, 1000}},
      {12, {1000, 333, 333}}, {14, {1000, 1000, 333}}, {15, {1000, 1000, 1000}},
  };
  for (const auto& c : cases) {
    const PaletteColor color = PcPaletteColor(c.pc);
    EXPECT_EQ(color.red, c.color.red) << "PC colour " << c.pc;
    EXPECT_EQ(color.green, c.color.green) << "PC colour " << c.pc;
    EXPECT_EQ(color.blue, c.color.blue) << "PC colour " << c.pc;
  }
}

TEST(TerminalColors, CellsOnTerminalsOf16And8AndNoColours) {
  const struct {
    int fore, back, terminalColors;
    CellColors expected;
  } cases[] = {
      {14, 1, 16, {11, 4, false, false}},
      {15, 1, 16, {15, 4, false, false}},
      {0, 15, 16, {0, 15, false, false}},
      {4, 7, 16, {1, 7, false, false}},
      {14, 1, 8, {3, 4, true, false}},
      {0, 15, 8, {0, 7, false, false}},
      {12, 9, 8, {1, 4, true, false}},
      {7, 0, 8, {7, 0, false, false}},
      {15, 1, 0, {7, 0, true, false}},
      {0, 15, 0, {7, 0, true, true}},
      {0, 7, 0, {7, 0, false, true}},
      {9, 9, 16, {12, 12, false, false}},
  };
  for (const auto& c : cases) {
    const CellColors colors = CellAppearance(c.fore, c.back, c.terminalColors);
    const auto text = testing::Message() << c.fore << " on " << c.back << " with " << c.terminalColors << " colours";
    if (c.terminalColors > 0) {
      EXPECT_EQ(colors.fore, c.expected.fore) << text;
      EXPECT_EQ(colors.back, c.expected.back) << text;
    }
    EXPECT_EQ(colors.bold, c.expected.bold) << text;
    EXPECT_EQ(colors.reverse, c.expected.reverse) << text;
  }
}

TEST(ColorPairCache, EveryPcCombinationGetsItsOwnPair) {
  // 16-colour terminals commonly have 256 pairs and 8-colour ones 64.
  for (const auto& [terminalColors, pairLimit] : {std::pair{16, 256}, std::pair{8, 64}}) {
    ColorPairCache cache(pairLimit);
    std::map<std::pair<int, int>, int> pairOf;
    std::set<int> numbers;
    for (int fore = 0; fore < 16; ++fore) {
      for (int back = 0; back < 16; ++back) {
        const CellColors colors = CellAppearance(fore, back, terminalColors);
        const int number = cache.PairFor(colors.fore, colors.back).number;
        const auto [known, added] = pairOf.insert({{colors.fore, colors.back}, number});
        EXPECT_EQ(known->second, number);
        if (added) {
          EXPECT_TRUE(numbers.insert(number).second) << fore << " on " << back << " shares a pair";
        }
      }
    }
    EXPECT_EQ(pairOf.at({7, 0}), 0);
  }
}

TEST(ColorPairCache, CreatesEachPairOnceWithinTheLimit) {
  ColorPairCache cache(4);
  const ColorPairCache::Pair first = cache.PairFor(15, 4);
  EXPECT_EQ(first.number, 1);
  EXPECT_TRUE(first.created);
  const ColorPairCache::Pair again = cache.PairFor(15, 4);
  EXPECT_EQ(again.number, 1);
  EXPECT_FALSE(again.created);
  EXPECT_EQ(cache.PairFor(0, 7).number, 2);
  EXPECT_EQ(cache.PairFor(4, 15).number, 3);
  const ColorPairCache::Pair none = cache.PairFor(1, 2);
  EXPECT_EQ(none.number, 0);
  EXPECT_FALSE(none.created);
  EXPECT_EQ(cache.PairFor(0, 7).number, 2);
  EXPECT_EQ(cache.PairFor(7, 0).number, 0);
}

}  // namespace
}  // namespace beamlab
