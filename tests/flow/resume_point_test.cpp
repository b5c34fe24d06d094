#include "flow/resume_point.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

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

std::vector<char> Bytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

ino_t InodeOf(const std::filesystem::path& file) {
  struct stat status {};
  return ::stat(file.c_str(), &status) == 0 ? status.st_ino : 0;
}

// What the hook saw each time it ran: whether the closing prompt was on the screen, how many keys were
// still to come, and the round the point then kept.
struct HookCall {
  bool prompted;
  std::size_t keysLeft;
  int keptNextRound;
};
const HeadlessHost* watchedHost = nullptr;
std::vector<HookCall> hookCalls;
void WatchAndKeep() {
  KeepResumePoint();
  const auto kept = KeptResumePoint();
  hookCalls.push_back(
      {watchedHost->Drew("[ PRESS ANY KEY ]"), watchedHost->KeysLeft(), kept ? kept->nextRound : 0});
}

TEST_F(ResumePointTest, KeepsEveryRoundAsTheExitMenuSavesItAndGivesTheGameBackAtItsNextRound) {
  // A new game on one block, Ann and Bo; round 1: Ann buys square 3, Bo declines square 4. A round without
  // the hook (the native game) keeps nothing.
  host.TypeKeys("21\r2ann\rBo\r\r3\r");
  QueueFinalThrow(random, 1, 2);
  host.TypeKeys("y");
  QueueFinalThrow(random, 2, 2);
  host.TypeKeys("n ");
  SetupMenu();
  PlayRound();
  EXPECT_FALSE(std::filesystem::exists(dir / kDefaultResumeFile));
  KeepResumePoint();
  EXPECT_EQ(std::filesystem::file_size(dir / kDefaultResumeFile), kResumePointSize);
  ASSERT_TRUE(KeptResumePoint().has_value());
  EXPECT_EQ(KeptResumePoint()->gameName, "") << "never saved";
  EXPECT_EQ(KeptResumePoint()->players, (std::vector<std::string>{"Ann", "Bo"}));
  EXPECT_EQ(KeptResumePoint()->nextRound, 2);

  // Round 2 ends with Save-Cont as game 7: the resume point kept then holds the same record and the name,
  // and no saved game of the player's was touched.
  QueueFinalThrow(random, 1, 1);
  host.TypeKeys("y");
  QueueFinalThrow(random, 3, 4);
  host.TypeKeys("x27\r");
  PlayRound();
  const std::vector<char> saved = Bytes(dir / "GAME7.pty");
  KeepResumePoint();
  const std::vector<char> point = Bytes(dir / kDefaultResumeFile);
  ASSERT_EQ(point.size(), kResumePointSize);
  EXPECT_EQ(std::vector<char>(point.begin(), point.begin() + kSaveRecordSize), saved);
  EXPECT_EQ(std::vector<char>(point.begin() + kSaveRecordSize, point.end()),
            (std::vector<char>{1, '7', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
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
  KeepResumePoint();
  EXPECT_EQ(Bytes(dir / kDefaultResumeFile), point) << "the resumed game keeps its name";

  // A game that ends (Done, Save-End, a winner) leaves no resume point.
  gs.quitRequested = true;
  KeepResumePoint();
  EXPECT_FALSE(std::filesystem::exists(dir / kDefaultResumeFile));
  EXPECT_FALSE(KeptResumePoint().has_value());
  EXPECT_FALSE(LoadResumePoint());
}

TEST_F(ResumePointTest, IsKeptAsTheClosingPromptAppearsAndAgainOnlyWhenItsKeyChangesTheGame) {
  StartGame(2, 1);
  gs.gameNumber = "New";
  watchedHost = &host;
  hookCalls.clear();
  // Round 1 (both decline) ends with Enter: the point is kept at the prompt, before its key, and not
  // written again after it.
  QueueFinalThrow(random, 1, 2);
  host.TypeKeys("n");
  QueueFinalThrow(random, 1, 2);
  host.TypeKeys("n\r");
  PlayRound(WatchAndKeep);
  ASSERT_EQ(hookCalls.size(), 1u);
  EXPECT_TRUE(hookCalls[0].prompted);
  EXPECT_EQ(hookCalls[0].keysLeft, 1u) << "the prompt's key is not taken yet";
  EXPECT_EQ(hookCalls[0].keptNextRound, 2);
  const ino_t atPrompt = InodeOf(dir / kDefaultResumeFile);
  WatchAndKeep();
  EXPECT_EQ(InodeOf(dir / kDefaultResumeFile), atPrompt) << "Enter changed nothing: no second write";

  // Round 2 ends with "+": the public token the key added is kept after it.
  QueueFinalThrow(random, 2, 2);
  host.TypeKeys("n");
  QueueFinalThrow(random, 2, 2);
  host.TypeKeys("n+");
  PlayRound(WatchAndKeep);
  EXPECT_EQ(hookCalls.back().keptNextRound, 3);
  WatchAndKeep();
  EXPECT_EQ(host.KeysLeft(), 0u);
  ASSERT_EQ(gs.publicCount, 1);
  gs = GameState{};
  StartUp();
  ASSERT_TRUE(LoadResumePoint());
  EXPECT_EQ(gs.publicCount, 1) << "the key's change is kept";
  EXPECT_EQ(gs.roundNumber, 2);
  EXPECT_EQ(gs.gameNumber, "New");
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
  watchedHost = &host;
  hookCalls.clear();
  ResumeGame(WatchAndKeep);
  EXPECT_EQ(host.KeysLeft(), 0u);
  ASSERT_EQ(hookCalls.size(), 2u) << "at the prompt and after its key";
  EXPECT_EQ(hookCalls[0].keptNextRound, 4);
  EXPECT_EQ(hookCalls[1].keptNextRound, 0) << "Done removed the point";
  EXPECT_EQ(gs.roundNumber, 3);
  EXPECT_EQ(gs.owner[1], 1);
  EXPECT_EQ(gs.position[1], 4);
  EXPECT_EQ(gs.position[2], 2);
  EXPECT_EQ(gs.cash[2], kept.cash[2] + 80) << "Bo passed the start";
  EXPECT_TRUE(host.Drew("3"));
  EXPECT_FALSE(host.Drew("1.Saved Game")) << "no setup menu";
  EXPECT_FALSE(KeptResumePoint().has_value());
}

TEST_F(ResumePointTest, ADamagedPointOffersNothingAndAFileOfItsOwnIsUsed) {
  StartGame(2, 2);
  gs.roundNumber = 4;
  UseResumePointFile("RESUME.ab3de");
  KeepResumePoint();
  ASSERT_TRUE(KeptResumePoint().has_value());
  EXPECT_FALSE(std::filesystem::exists(dir / kDefaultResumeFile));
  EXPECT_EQ(std::filesystem::file_size(dir / "RESUME.ab3de"), kResumePointSize);
  const std::vector<char> whole = Bytes(dir / "RESUME.ab3de");
  const auto damaged = [&](std::size_t at, char value, std::size_t size) {
    std::vector<char> bytes = whole;
    bytes[at] = value;
    bytes.resize(size);
    std::ofstream(dir / "RESUME.ab3de", std::ios::binary | std::ios::trunc).write(bytes.data(), bytes.size());
    return !KeptResumePoint().has_value() && !LoadResumePoint();
  };
  EXPECT_TRUE(damaged(0, whole[0], kSaveRecordSize)) << "a record without its name";
  EXPECT_TRUE(damaged(kSaveRecordSize, 13, kResumePointSize)) << "a name of 13 characters";
  EXPECT_TRUE(damaged(0, 9, kResumePointSize)) << "9 players";
  UseResumePointFile(kDefaultResumeFile);
}

}  // namespace
