/*
 * Types keys into a headless host and checks what the prompt routines leave behind: the number,
 * text or yes/no answer in gs, the current text line, and the text or pixels drawn. Keys are
 * queued before a prompt is called, because the prompt takes them while it runs. Panel 3 is
 * selected and cleared before each test, so positions count from its corner at (327, 106).
 */
#include "screen/prompts.h"

#include <string>

#include "screen/panels.h"
#include "support/game_test.h"

namespace {

class PromptsTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    SelectPanel(3);
    ClearPanel();
  }
};

TEST_F(PromptsTest, WriteLineAdvancesTheLineAndDrawsInThePanel) {
  WriteLine(1, "Hello");
  WriteLine(1, "World");
  EXPECT_EQ(gs.textLineY, 20);
  ASSERT_GE(host.TextLog().size(), 2u);
  const auto& last = host.TextLog().back();
  EXPECT_EQ(last.text, "World");
  EXPECT_EQ(last.x, 327 + 1);
  EXPECT_EQ(last.y, 106 + 10);
}

struct NumberCase {
  std::string keys;
  std::int32_t number;
};

TEST_F(PromptsTest, ReadNumberConvertsWhatWasTyped) {
  // A number above 2147483647 gives 0, not the largest value. Keys that are not digits are
  // skipped, and Backspace on an empty entry does nothing: "123", two Backspaces and "4" go 123,
  // 12, 1, 14.
  const NumberCase cases[] = {
      {"\r", 0},
      {"42\r", 42},
      {"0042\r", 42},
      {"99999999999\r", 0},
      {"2147483647\r", 2147483647},
      {"2147483648\r", 0},
      {"1a-2 3\r", 123},
      {"123\b\b4\r", 14},
      {"\b\b7\r", 7},
  };
  for (const auto& c : cases) {
    // Clearing puts the text line back at the top, so every case ends at 10 instead of ten lower
    // than the one before.
    ClearPanel();
    host.TypeKeys(c.keys);
    ReadNumber(Question::investAmount);
    EXPECT_EQ(gs.inputNumber, c.number) << "keys " << c.keys;
    EXPECT_EQ(gs.textLineY, 10) << "keys " << c.keys;
  }
}

TEST_F(PromptsTest, BackspaceErasesThirtyPixelsAndRedrawsTheRest) {
  host.TypeKeys("123");
  host.TypeKey(8);
  host.TypeKey(13);
  ReadNumber(Question::investAmount);
  EXPECT_EQ(host.TextLog().back().text, "12");
  // The erased area (1, 0)-(30, 10) of panel 3 is green; the old third digit is gone.
  for (int x = 327 + 17; x <= 327 + 30; ++x) {
    // With digits 8 pixels wide from offset 1, the third starts at 1 + 2 * 8 = 17, just right of
    // the two that stay.
    for (int y = 106; y <= 106 + 10; ++y) ASSERT_EQ(PixelAt(x, y), 2) << x << "," << y;
  }
}

TEST_F(PromptsTest, TextKeepsFortyCharactersAndExtendedKeysArriveAsTwoBytes) {
  host.TypeKeys(std::string(41, 'a'));
  host.TypeKey(0);
  host.TypeKey(72);  // cursor up: byte 0 ignored, then "H"
  host.TypeKey(13);
  ReadText('0', 'z', Question::gameName);
  // The 41st 'a' and the "H" are both dropped, because the text is already full.
  EXPECT_EQ(gs.messageText.str(), std::string(40, 'a'));
  ClearPanel();
  host.TypeKeys("ab");
  host.TypeKey(0);
  host.TypeKey(75);
  host.TypeKey(13);
  ReadText('0', 'z', Question::gameName);
  // Here there is room, so the second byte, 75, is kept as a typed "K".
  EXPECT_EQ(gs.messageText.str(), "abK");
}

TEST_F(PromptsTest, MenuKeyGivesTheDigitOrZero) {
  const std::pair<char, int> cases[] = {{'7', 7}, {'0', 0}, {'x', 0}, {' ', 0}, {'9', 9}};
  for (const auto& [key, number] : cases) {
    host.TypeKey(static_cast<std::uint8_t>(key));
    ReadMenuKey(Question::exitMenu);
    EXPECT_EQ(gs.inputNumber, number) << key;
  }
}

TEST_F(PromptsTest, AskYesNoTakesLettersOnly) {
  const std::pair<std::string, bool> cases[] = {{"y", true},  {"Y", true},  {"n", false},       {"N", false},
                                                {"Q", false}, {"[", false}, {"1 \r\x1by", true}};
  // '[' counts as a no because it lies between 'Z' and 'a'. The digit, space, Enter and Escape
  // before the last "y" are read and passed over.
  for (const auto& [keys, yes] : cases) {
    host.TypeKeys(keys);
    AskYesNo(Question::buying);
    EXPECT_EQ(gs.answerYes, yes) << keys;
    EXPECT_EQ(host.KeysLeft(), 0u) << keys;
  }
}

TEST_F(PromptsTest, BeepSoundsFor200Milliseconds) {
  const auto before = host.Now();
  Beep();
  EXPECT_EQ(host.Now() - before, 200u);
  // The tone must be off again when Beep returns.
  EXPECT_EQ(host.SoundHertz(), 0);
}

TEST(MaxMinTest, SignedComparison) {
  EXPECT_EQ(Max(0, -1), 0);
  EXPECT_EQ(Min(32, 33), 32);
}

}  // namespace
