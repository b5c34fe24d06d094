/*
 * Checks MovePlayer, which walks the current player's token by diceTotal over the live squares and
 * pays for passing the end of the board. The tests set the position and total directly instead of
 * throwing dice, then compare the square reached, the cash, the clock and the marks drawn.
 * AnyLiveSquare is checked with it, on a board where no step can be taken.
 */
#include "rules/movement.h"

#include <gtest/gtest.h>

#include <vector>

#include "screen/panels.h"
#include "support/game_test.h"

namespace {

using MovementTest = GameTest;

TEST_F(MovementTest, WalksSkipsCapitalisedSquaresAndPaysForEachPassOfTheEnd) {
  struct Case {
    const char* what;
    int blocks;
    std::uint8_t start;
    std::int16_t total;
    std::vector<int> capitalised;
    std::uint8_t reached;
    int passes;
    int steps;
  };
  // The pay depends on stepping off the last square. From 7 with 8 capitalised the walk goes 1, 2
  // and earns nothing; from 8 with 1 capitalised it goes 2, 3 and earns one pass. Twelve steps
  // from square 4 of a single block leave that square three times.
  const Case cases[] = {
      {"from off the board", 2, 0, 7, {}, 7, 0, 7},
      {"over the end", 2, 6, 5, {}, 3, 1, 5},
      {"three times round a block", 1, 4, 12, {}, 4, 3, 12},
      {"skip the capitalised last square", 2, 7, 2, {8}, 2, 0, 2},
      {"skip two capitalised squares", 2, 4, 2, {5, 6}, 8, 0, 2},
      {"capitalised squares are not steps", 2, 2, 3, {3, 4, 5}, 8, 0, 3},
      {"end passed onto a capitalised first square", 2, 8, 2, {1}, 3, 1, 2},
  };
  for (const Case& c : cases) {
    StartGame(2, c.blocks, 1000);
    for (int s : c.capitalised) gs.capitalised[s] = 1;
    gs.currentPlayer = 2;
    gs.position[2] = c.start;
    gs.diceTotal = c.total;
    const auto start = host.Now();
    MovePlayer();
    EXPECT_EQ(gs.currentSquare, c.reached) << c.what;
    EXPECT_EQ(gs.position[2], c.reached) << c.what;
    // A pass is worth 20 for each square of the board, so 160 on two blocks.
    EXPECT_EQ(gs.cash[2], 1000 + c.passes * 20 * 4 * c.blocks) << c.what;
    // Skipped squares take no time: a step costs 400 however many it jumps over.
    EXPECT_EQ(host.Now() - start, 400u * c.steps) << c.what;
    EXPECT_EQ(gs.textLineY, 10) << c.what;
    for (int s : c.capitalised) gs.capitalised[s] = 0;
  }
}

TEST_F(MovementTest, MarkLeavesItsSquareInTheColourBeneathAndStaysOnTheSquareReached) {
  StartGame(3, 2);
  gs.currentPlayer = 3;
  gs.position[3] = 2;
  gs.capitalised[2] = 1;
  gs.diceTotal = 2;
  host.ClearTextLog();
  MovePlayer();
  const auto& log = host.TextLog();
  const std::uint8_t mark = 3;
  ASSERT_GE(log.size(), 2u);
  EXPECT_EQ(log.front().text, std::string(MarkText(mark)));
  EXPECT_EQ(log.front().color, 2) << "green over the capitalised square";
  EXPECT_EQ(log.front().x, gs.squareX[2] + 22);
  EXPECT_EQ(log.front().y, gs.squareY[2] + 23);
  // The street name is written after the token arrives, so the final mark is the last entry but
  // one.
  const DrawnText& last = log[log.size() - 2];
  EXPECT_EQ(last.color, 14);
  EXPECT_EQ(last.x, gs.squareX[4] + 22);
  EXPECT_EQ(log.back().text, gs.streetName[4].str()) << "the street name in the title deed panel";
  EXPECT_EQ(log.back().x, 390 + 1);
  EXPECT_EQ(log.back().y, 210);
}

TEST_F(MovementTest, BoardWithEverySquareCapitalisedMovesNobody) {
  StartGame(1, 1, 500);
  for (int s = 1; s <= 4; ++s) gs.capitalised[s] = 1;
  EXPECT_FALSE(AnyLiveSquare());
  gs.currentPlayer = 1;
  gs.position[1] = 3;
  gs.diceTotal = 12;
  const auto start = host.Now();
  // With no live square a walk would find nowhere to stop, so it must end before the first step.
  // The current square is still set to the player's position.
  MovePlayer();
  EXPECT_EQ(gs.position[1], 3);
  EXPECT_EQ(gs.currentSquare, 3);
  EXPECT_EQ(gs.cash[1], 500);
  EXPECT_EQ(host.Now(), start);
  gs.capitalised[2] = 0;
  EXPECT_TRUE(AnyLiveSquare());
}

}  // namespace
