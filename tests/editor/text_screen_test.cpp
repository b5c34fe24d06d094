/*
 * Checks the text screen's window, cursor, colours, line input and key reading through the
 * character grid behind TextScreen and the headless host. Keys typed into the fixture's host are
 * the ones ReadKey and ReadLn consume. GotoXY counts from the window's corner, whereas the
 * positions read back by ColoursAt, Cursor and TextAt count from the screen's, both starting at 1.
 */
#include "screen/text/text_screen.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/headless/headless_text_host.h"

namespace {

class TextScreenTest : public ::testing::Test {
 protected:
  static std::uint8_t ColoursAt(int x, int y) { return TextScreen().At(x, y).colours; }
  static std::pair<int, int> Cursor() { return {TextScreen().cursorX, TextScreen().cursorY}; }
  HeadlessTextHost host;
};

TEST_F(TextScreenTest, ClrScrFillsOnlyTheWindowInTheCurrentColoursAndHomesTheCursor) {
  TextBackground(1);
  TextColor(14);
  Window(10, 5, 20, 7);
  Window(5, 5, 4, 6);  // invalid: ignored
  ClrScr();
  // The background is the high four bits and the text colour the low ones: 1 * 16 + 14 = 0x1E.
  EXPECT_EQ(ColoursAt(10, 5), 0x1E);
  EXPECT_EQ(ColoursAt(20, 7), 0x1E);
  // One cell beyond each side of the window must keep the colours it had before ClrScr.
  for (const auto& [x, y] : {std::pair{9, 5}, {21, 7}, {10, 4}, {20, 8}}) {
    EXPECT_EQ(ColoursAt(x, y), 0x07) << "(" << x << ", " << y << ")";
  }
  EXPECT_EQ(Cursor(), std::pair(10, 5));
  TextColor(15);
  EXPECT_EQ(TextScreen().colours, 0x1F) << "the text colour keeps the background";

  GotoXY(3, 2);
  // Window column 3 from screen column 10 is 12, and window row 2 from screen row 5 is 6.
  EXPECT_EQ(Cursor(), std::pair(12, 6));
  GotoXY(12, 1);  // the window is 11 columns wide
  GotoXY(1, 4);
  GotoXY(0, 1);
  EXPECT_EQ(Cursor(), std::pair(12, 6));
}

TEST_F(TextScreenTest, WritingWrapsAtTheWindowEdgeAndScrollsOnlyTheWindow) {
  for (int y = 1; y <= kTextRows; ++y) {
    GotoXY(1, y);
    // Stopping at 79 of the 80 columns keeps the bottom row from wrapping, which would scroll the
    // pattern away.
    Write(std::string(79, 'x'));
  }
  Window(10, 5, 14, 7);
  ClrScr();
  Write("abcdefg");
  // Seven columns from 9 take in the five of the window and one neighbour on each side, whose x
  // must survive.
  EXPECT_EQ(HeadlessTextHost::TextAt(9, 5, 7), "xabcdex");
  EXPECT_EQ(HeadlessTextHost::TextAt(9, 6, 7), "xfg   x");
  WriteLn();
  Write(12);
  WriteLn();  // on the bottom line: the window scrolls
  EXPECT_EQ(HeadlessTextHost::TextAt(9, 4, 7), "xxxxxxx");
  EXPECT_EQ(HeadlessTextHost::TextAt(9, 5, 7), "xfg   x");
  EXPECT_EQ(HeadlessTextHost::TextAt(9, 6, 7), "x12   x");
  EXPECT_EQ(HeadlessTextHost::TextAt(9, 7, 7), "x     x");
  EXPECT_EQ(HeadlessTextHost::TextAt(9, 8, 7), "xxxxxxx");
  EXPECT_EQ(Cursor(), std::pair(10, 7));
}

TEST_F(TextScreenTest, ReadLnEchoesAndEditsUntilEnter) {
  struct Case {
    std::string keys, line;
  };
  const Case cases[] = {
      {"Abc\r", "Abc"},
      {"Ab\bc\r", "Ac"},
      {"\b\bA\r", "A"},                   // nothing to take back
      {"A\x1b\tB\r", "AB"},               // control keys
      {std::string("A\0KB\r", 5), "AB"},  // a key without a character, scan code 75 ('K')
      {"\x82\xe1 x\r", "\x82\xe1 x"},     // code page 437 characters
      {"abcdefghijkl\r", "abcdefghi"},    // as many as fit before the window's last column
  };
  for (const auto& c : cases) {
    // Typing starts at column 11 of 20; the last column stays free, so nine characters fit.
    Window(1, 10, 20, 12);
    ClrScr();
    GotoXY(11, 1);
    host.TypeKeys(c.keys);
    EXPECT_EQ(ReadLn(), c.line) << c.keys;
    EXPECT_EQ(HeadlessTextHost::TextAt(11, 10, 10), c.line + std::string(10 - c.line.size(), ' ')) << c.keys;
    EXPECT_EQ(Cursor(), std::pair(1, 11)) << c.keys;
    EXPECT_EQ(host.KeysLeft(), 0u);
  }
}

TEST_F(TextScreenTest, UpCaseTurnsOnlyTheLettersAToZ) {
  // The backquote and the brace are the direct neighbours of a and z in the character set.
  const std::pair<char, char> cases[] = {{'a', 'A'}, {'z', 'Z'}, {'Q', 'Q'},      {'`', '`'},
                                         {'{', '{'}, {'1', '1'}, {'\x82', '\x82'}};
  for (const auto& [in, out] : cases) EXPECT_EQ(UpCase(in), out) << in;
}

TEST_F(TextScreenTest, ReadingWithNoKeyLeftFailsWithTheScreenInTheMessage) {
  GotoXY(5, 3);
  Write("Select 1 - 4 ");
  host.TypeKeys("x");
  EXPECT_EQ(ReadKey(), 'x');
  try {
    ReadKey();
    FAIL() << "no exception";
  } catch (const TextScriptExhausted& error) {
    const std::string message = error.what();
    EXPECT_NE(message.find("no scripted key left"), std::string::npos) << message;
    EXPECT_NE(message.find("3:     Select 1 - 4"), std::string::npos) << message;
  }
}

}  // namespace
