/*
 * Runs the whole new-game dialogue from scripted keys and checks the state it leaves. Each script
 * answers, in this order, the board size, the player count, one name per player, the number of
 * tokens and the cap level. Old values are planted in the state first, to tell fields that are
 * reset from those left alone.
 */
#include "flow/new_game.h"

#include <gtest/gtest.h>

#include "screen/panels.h"
#include "support/game_test.h"

namespace {

class NewGameTest : public GameTest {
 protected:
  // The final check makes a script fail if the prompts took fewer keys than it holds.
  void Run(std::string_view keys) {
    host.TypeKeys(keys);
    SelectPanel(3);
    ClearPanel();
    NewGame();
    EXPECT_EQ(host.KeysLeft(), 0u);
  }
};

TEST_F(NewGameTest, BoardSizeIsAskedUntilItLiesFrom1To16) {
  struct Case {
    const char* sizeKeys;
    int squares;
  };
  // 0, 17 and an empty answer are refused before 1 is taken; a block has 4 squares, so 007 gives
  // 28.
  const Case cases[] = {{"0\r17\r\r1\r", 4}, {"16\r", 64}, {"007\r", 28}};
  for (const Case& c : cases) {
    gs.owner[3] = 2;
    gs.capitalised[3] = 1;
    Run(std::string(c.sizeKeys) + "1" + "\r" + "\r" + "\r");
    EXPECT_EQ(gs.squareCount, c.squares) << c.sizeKeys;
    EXPECT_EQ(gs.cash[1], 200 * c.squares) << c.sizeKeys;
    EXPECT_EQ(gs.owner[3], 0);
    EXPECT_EQ(gs.capitalised[3], 0);
    // The board is drawn to its last square and no further.
    EXPECT_EQ(PixelAt(gs.squareX[c.squares] + 30, gs.squareY[c.squares] + 15), 1) << c.sizeKeys;
    if (c.squares == 4) {
      EXPECT_EQ(PixelAt(gs.squareX[5] + 30, gs.squareY[5] + 15), 0);
    }
  }
}

TEST_F(NewGameTest, NamesGetACapitalFirstLetterAndKeepEightCharacters) {
  gs.cash[5] = 77;
  gs.jailTurns[2] = 3;
  gs.position[3] = 9;
  Run("1\r"
      "07a6"
      "bob\r"
      "Bob\r"
      "1z+oe\r"
      "annabella\r"
      "\r"
      "[x\r"
      "40\r"
      "150\r");
  // Digits and the plus sign are dropped from names, so 1z+oe becomes Zoe; a bracket is kept and
  // has no capital.
  const char* names[] = {"", "Bob", "Bob", "Zoe", "Annabell", "", "[x"};
  for (int p = 1; p <= 6; ++p) EXPECT_EQ(gs.playerName[p].str(), names[p]) << p;
  EXPECT_EQ(gs.playerCount, 6);
  EXPECT_EQ(gs.playersLeft, 6);
  EXPECT_EQ(gs.cash[5], 800);
  EXPECT_EQ(gs.jailTurns[2], 0);
  EXPECT_EQ(gs.position[3], 0);
  EXPECT_EQ(gs.roundNumber, 0);
  // Answers above the limits are cut, not asked again: 40 tokens become 32 and a cap level of 150
  // becomes 99.
  EXPECT_EQ(gs.publicCount, 32);
  for (int t = 1; t <= 32; ++t) EXPECT_EQ(gs.publicPos[t], 1) << t;
  EXPECT_EQ(gs.capLevel, 99);
  EXPECT_TRUE(host.Drew(" First Players name "));
  EXPECT_TRUE(host.Drew(" Sixth Players name "));
  EXPECT_TRUE(host.Drew("Annabell"));
  EXPECT_FALSE(host.Drew("Annabella"));
}

TEST_F(NewGameTest, NoTokensAndCapLevelZeroLeaveTheOtherSlotsAsTheyWere) {
  gs.publicPos[3] = 9;
  Run("2\r"
      "2"
      "a\r"
      "b\r"
      "2\r"
      "0\r");
  EXPECT_EQ(gs.publicCount, 2);
  EXPECT_EQ(gs.publicPos[1], 1);
  EXPECT_EQ(gs.publicPos[2], 1);
  EXPECT_EQ(gs.publicPos[3], 9);
  EXPECT_EQ(gs.capLevel, 0);
  Run("2\r"
      "1"
      "a\r"
      "\r"
      "\r");
  // An empty answer to the token question counts as none.
  EXPECT_EQ(gs.publicCount, 0);
  EXPECT_EQ(gs.playerCount, 1);
}

}  // namespace
