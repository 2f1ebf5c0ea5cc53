#include "terminal/terminal_keys.hpp"

#include <gtest/gtest.h>

#include <curses.h>

namespace beamlab {
namespace {

TEST(TerminalKeys, KeypadKeysBecomePcExtendedKeys) {
  const struct {
    int keyCode;
    Key key;
  } cases[] = {
      {KEY_F(1), FunctionKey(1)},   {KEY_F(5), FunctionKey(5)},      {KEY_F(10), FunctionKey(10)},
      {KEY_F(11), ExtendedKey(133)}, {KEY_F(12), ExtendedKey(134)},   {KEY_UP, ExtendedKey(72)},
      {KEY_DOWN, ExtendedKey(80)},   {KEY_LEFT, ExtendedKey(75)},     {KEY_RIGHT, ExtendedKey(77)},
      {KEY_HOME, ExtendedKey(71)},   {KEY_END, ExtendedKey(79)},      {KEY_PPAGE, ExtendedKey(73)},
      {KEY_NPAGE, ExtendedKey(81)},  {KEY_IC, ExtendedKey(82)},       {KEY_DC, ExtendedKey(83)},
      {KEY_BTAB, ExtendedKey(15)},   {KEY_A1, ExtendedKey(71)},       {KEY_C3, ExtendedKey(81)},
      {KEY_ENTER, "\r"},             {KEY_BACKSPACE, "\b"},           {KEY_F(13), ""},
      {KEY_MOUSE, ""},               {KEY_RESIZE, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(PcKey(true, c.keyCode), c.key) << keyname(c.keyCode);
}

TEST(TerminalKeys, CharactersBecomePcCharacters) {
  const struct {
    int character;
    Key key;
  } cases[] = {
      {'a', "a"},      {'Z', "Z"},       {' ', " "},      {13, "\r"},       {10, "\r"},
      {127, "\b"},     {8, "\b"},        {9, "\t"},       {24, "\x18"},     {3, "\x03"},
      {27, "\x1b"},    {0, ""},          {0xE9, "\x82"},  {0xFC, "\x81"},   {0xA3, "\x9c"},
      {0xA0, "\xff"},  {0x263A, ""},     {0x2302, ""},    {0x4E2D, ""},     {0x20AC, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(PcKey(false, c.character), c.key) << "character " << c.character;
}

TEST(TerminalKeys, EscapeAndALetterIsAltLetter) {
  EXPECT_EQ(AltKeyAfterEscape(false, 'f'), ExtendedKey(33));
  EXPECT_EQ(AltKeyAfterEscape(false, 'F'), ExtendedKey(33));
  EXPECT_EQ(AltKeyAfterEscape(false, 'q'), ExtendedKey(16));
  EXPECT_EQ(AltKeyAfterEscape(false, 'x'), ExtendedKey(45));
  EXPECT_EQ(AltKeyAfterEscape(false, 'm'), ExtendedKey(50));
  for (int other : {int{'1'}, int{'['}, 27, 13, 0xE9}) {
    EXPECT_EQ(AltKeyAfterEscape(false, other), "") << "character " << other;
  }
  EXPECT_EQ(AltKeyAfterEscape(true, KEY_F(1)), "");
}

}  // namespace
}  // namespace beamlab
