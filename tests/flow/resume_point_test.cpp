#include "flow/resume_point.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "data/game_state.h"
#include "data/saved_game.h"
#include "flow/play_game.h"
#include "flow/round_loop.h"
#include "flow/setup_menu.h"
#include "flow/startup.h"
#include "rules/throws.h"
#include "support/game_test.h"

namespace {

using ResumePointTest = GameTest;

int roundsEnded = 0;
void CountRoundAndKeep() {
  ++roundsEnded;
  KeepResumePoint();
}

std::vector<char> Bytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(ResumePointTest, KeepsEveryRoundAsTheExitMenuSavesItAndGivesTheGameBackAtItsNextRound) {
  // A new game on one block, Ann and Bo; round 1: Ann buys square 3, Bo declines square 4.
  host.TypeKeys("21\r2ann\rBo\r\r3\r");
  QueueFinalThrow(random, 1, 2);
  host.TypeKeys("y");
  QueueFinalThrow(random, 2, 2);
  host.TypeKeys("n ");
  SetupMenu();
  PlayRound();
  KeepResumePoint();
  EXPECT_EQ(std::filesystem::file_size(dir / kResumeRecordFile), kSaveRecordSize);
  ASSERT_TRUE(KeptResumePoint().has_value());
  EXPECT_EQ(KeptResumePoint()->gameName, "New");
  EXPECT_EQ(KeptResumePoint()->nextRound, 2);

  // Round 2 ends with Save-Cont as game 7: the resume point kept then holds the same record, and no saved
  // game of the player's was touched.
  QueueFinalThrow(random, 1, 1);
  host.TypeKeys("y");
  QueueFinalThrow(random, 3, 4);
  host.TypeKeys("x27\r");
  PlayRound();
  const std::vector<char> saved = Bytes(dir / "GAME7.pty");
  KeepResumePoint();
  EXPECT_EQ(Bytes(dir / kResumeRecordFile), saved);
  EXPECT_EQ(Bytes(dir / "GAME7.pty"), saved);
  EXPECT_EQ(KeptResumePoint()->gameName, "7");
  EXPECT_EQ(KeptResumePoint()->nextRound, 3);
  const GameState atRoundEnd = gs;

  // A new start of the program: the game comes back with its name, its round, board and cash.
  gs = GameState{};
  StartUp();
  ASSERT_TRUE(LoadResumePoint());
  ShowPlayers();
  EXPECT_EQ(gs.gameNumber, "7");
  EXPECT_EQ(gs.roundNumber, 2);
  EXPECT_EQ(gs.owner, atRoundEnd.owner);
  EXPECT_EQ(gs.cash, atRoundEnd.cash);
  EXPECT_EQ(gs.position, atRoundEnd.position);
  EXPECT_EQ(gs.playerName[1], "Ann");
  EXPECT_EQ(gs.playerName[2], "Bo");
  EXPECT_EQ(gs.playersLeft, 2);
  EXPECT_TRUE(host.Drew("Ann"));

  // A game that ends (Done, Save-End, a winner) leaves no resume point.
  gs.quitRequested = true;
  KeepResumePoint();
  EXPECT_FALSE(std::filesystem::exists(dir / kResumeRecordFile));
  EXPECT_FALSE(std::filesystem::exists(dir / kResumeNameFile));
  EXPECT_FALSE(KeptResumePoint().has_value());
  EXPECT_FALSE(LoadResumePoint());
}

TEST_F(ResumePointTest, ResumeGameGoesOnAtTheNextRoundAndDoneRemovesThePoint) {
  StartGame(2, 1);
  gs.owner[1] = 1;
  gs.position = {0, 1, 3, 0, 0, 0, 0};
  gs.roundNumber = 2;
  gs.gameNumber = "New";
  KeepResumePoint();
  const GameState kept = gs;

  // Round 3: Ann throws 1+2 to square 4, Bo 1+2 to square 2, both decline; Done at the exit menu.
  gs = GameState{};
  QueueFinalThrow(random, 1, 2);
  host.TypeKeys("n");
  QueueFinalThrow(random, 1, 2);
  host.TypeKeys("nx1");
  roundsEnded = 0;
  ResumeGame(CountRoundAndKeep);
  EXPECT_EQ(host.KeysLeft(), 0u);
  EXPECT_EQ(roundsEnded, 1);
  EXPECT_EQ(gs.roundNumber, 3);
  EXPECT_EQ(gs.owner[1], 1);
  EXPECT_EQ(gs.position[1], 4);
  EXPECT_EQ(gs.position[2], 2);
  EXPECT_EQ(gs.cash[2], kept.cash[2] + 80) << "Bo passed the start";
  EXPECT_TRUE(host.Drew("3"));
  EXPECT_FALSE(host.Drew("1.Saved Game")) << "no setup menu";
  EXPECT_FALSE(KeptResumePoint().has_value());
}

TEST_F(ResumePointTest, ADamagedOrHalfKeptPointOffersNothing) {
  StartGame(2, 2);
  gs.roundNumber = 4;
  KeepResumePoint();
  ASSERT_TRUE(KeptResumePoint().has_value());
  std::filesystem::remove(dir / kResumeNameFile);
  EXPECT_FALSE(KeptResumePoint().has_value()) << "record without its name";
  KeepResumePoint();
  std::filesystem::resize_file(dir / kResumeRecordFile, 100);
  EXPECT_FALSE(KeptResumePoint().has_value()) << "short record";
  EXPECT_FALSE(LoadResumePoint());
  std::fstream(dir / kResumeRecordFile, std::ios::in | std::ios::out | std::ios::binary).write("\x09", 1);
  std::filesystem::resize_file(dir / kResumeRecordFile, kSaveRecordSize);
  EXPECT_FALSE(KeptResumePoint().has_value()) << "9 players";
}

}  // namespace
