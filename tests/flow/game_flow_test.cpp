#include <gtest/gtest.h>

#include <filesystem>

#include "data/game_state.h"
#include "flow/new_game.h"
#include "flow/round_loop.h"
#include "flow/setup_menu.h"
#include "rules/throws.h"
#include "support/game_test.h"

namespace {

using GameFlowTest = GameTest;

TEST_F(GameFlowTest, ShortGameFromTheMenuToDone) {
  // Menu: keys other than 1 and 2 are ignored; a new game on one block, two players, no tokens.
  host.TypeKeys("x5\r2");
  host.TypeKeys(
      "1\r"
      "2"
      "ann\r"
      "Bo\r"
      "\r"
      "3\r");
  // Round 1: Ann throws 1+2 and buys square 3; Bo throws 2+2 and declines square 4.
  QueueFinalThrow(random, 1, 2);
  host.TypeKeys("y");
  QueueFinalThrow(random, 2, 2);
  host.TypeKeys("n");
  host.TypeKeys(" ");
  // Round 2: Ann throws 1+1, passes the end (80) and pays Bo nothing on square 1, which she buys.
  QueueFinalThrow(random, 1, 1);
  host.TypeKeys("y");
  // Bo throws 3+4 from 4: passes the end twice, lands on square 3 and pays Ann 5 in rent; "Done" at the
  // exit menu (after an ignored key) ends the game without a file.
  QueueFinalThrow(random, 3, 4);
  host.TypeKeys(
      "x"
      "7"
      "1");
  SetupMenu();
  do {
    PlayRound();
  } while (!gs.quitRequested);

  EXPECT_EQ(host.KeysLeft(), 0u);
  EXPECT_EQ(gs.roundNumber, 2);
  EXPECT_EQ(gs.playerName[1], "Ann");
  EXPECT_EQ(gs.playerName[2], "Bo");
  EXPECT_EQ(gs.capLevel, 3);
  EXPECT_EQ(gs.owner[3], 1);
  EXPECT_EQ(gs.owner[4], 0);
  EXPECT_EQ(gs.owner[1], 1);
  EXPECT_EQ(gs.position[1], 1);
  EXPECT_EQ(gs.position[2], 3);
  EXPECT_EQ(gs.cash[1], 800 - 20 + 80 - 20 + 5);
  EXPECT_EQ(gs.cash[2], 800 + 2 * 80 - 5);
  EXPECT_TRUE(host.Drew("Rental $5"));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator()), 1)
      << "only STREETS.DAT";
}

}  // namespace
