/*
 * Checks the two translations between curses and the PC conventions: key events into key bytes,
 * and a PC text attribute into curses colours. Both are called directly with values, so no
 * terminal is opened.
 */
#include <curses.h>
#include <gtest/gtest.h>

#include <vector>

#include "platform/ncurses/curses_colours.h"
#include "platform/ncurses/curses_keys.h"

namespace {

TEST(CursesTerminalTest, KeysBecomeThePcKeyBytes) {
  struct Case {
    int status;
    wint_t key;
    std::vector<std::uint8_t> bytes;
  };
  // Keys without a character give two bytes, 0 and then a scan code; an empty list means that
  // nothing is typed. F1 to F10 run from 59 to 68, but F12 is apart at 134.
  const Case cases[] = {
      {OK, L'a', {'a'}},
      {OK, L'\r', {13}},
      {OK, L'\n', {13}},
      {KEY_CODE_YES, KEY_ENTER, {13}},
      {OK, 127, {8}},
      {OK, 8, {8}},
      {KEY_CODE_YES, KEY_BACKSPACE, {8}},
      {OK, 27, {27}},
      {OK, 0, {}},
      {OK, L'\u00e9', {0x82}},  // é
      {OK, L'\u00fc', {0x81}},  // ü
      {OK, L'\u2302', {0x7F}},  // ⌂
      {OK, L'\u20ac', {}},      // € is not in code page 437
      {KEY_CODE_YES, KEY_LEFT, {0, 75}},
      {KEY_CODE_YES, KEY_NPAGE, {0, 81}},
      {KEY_CODE_YES, KEY_DC, {0, 83}},
      {KEY_CODE_YES, KEY_F(1), {0, 59}},
      {KEY_CODE_YES, KEY_F(10), {0, 68}},
      {KEY_CODE_YES, KEY_F(12), {0, 134}},
      {KEY_CODE_YES, KEY_MOUSE, {}},
      {ERR, 0, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(KeyBytes(c.status, c.key), c.bytes) << c.status << " " << c.key;
}

TEST(CursesTerminalTest, BrightYellowOnBlueIsNeverBrown) {
  // 0x1E is foreground 14 on background 1. With 8 colours the bright half needs bold; with 16 or
  // more it is reached by adding 8.
  const CursesColours eight = CursesColoursOf(0x1E, 8);
  EXPECT_EQ(eight.foreground, COLOR_YELLOW);
  EXPECT_EQ(eight.background, COLOR_BLUE);
  EXPECT_TRUE(eight.bold);
  const CursesColours sixteen = CursesColoursOf(0x1E, 256);
  EXPECT_EQ(sixteen.foreground, COLOR_YELLOW + 8);
  EXPECT_EQ(sixteen.background, COLOR_BLUE);
  EXPECT_FALSE(sixteen.bold);
  const CursesColours brown = CursesColoursOf(0x06, 8);
  EXPECT_EQ(brown.foreground, COLOR_YELLOW);
  EXPECT_EQ(brown.background, COLOR_BLACK);
  EXPECT_FALSE(brown.bold);
  EXPECT_EQ(CursesColoursOf(0x4C, 16).foreground, COLOR_RED + 8);  // light red on red
  EXPECT_EQ(CursesColoursOf(0x4C, 16).background, COLOR_RED);
}

}  // namespace
