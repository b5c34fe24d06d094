/*
 * Plays whole rounds through PlayRound on a headless host and checks the game state, the texts
 * drawn and the pixels left behind. The keys, and the throws where a player moves, are queued
 * before the call, because the round reads them from there as it runs. Empty queues afterwards
 * show that turns and prompts took what was meant for them. The text log outlives a round, so it
 * is cleared where an older entry could match.
 */
#include "flow/round_loop.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "flow/startup.h"
#include "rules/throws.h"
#include "screen/graphics/graph.h"
#include "screen/panels.h"
#include "support/game_test.h"

namespace {

// DrewAt compares text, place and colour exactly, so a player's line drawn lit and then unlit
// gives two different entries. It tells neither their order nor what is still on the screen.
class RoundLoopTest : public GameTest {
 protected:
  // Texts drawn in a colour at an absolute place.
  bool DrewAt(std::string_view text, int x, int y, int colour) const {
    for (const auto& t : host.TextLog()) {
      if (t.text == text && t.x == x && t.y == y && t.color == colour) return true;
    }
    return false;
  }
};

TEST_F(RoundLoopTest, HeaderAndTurnsInPlayerOrderWithTheLineLitDuringTheTurn) {
  // No cash: every unowned street is "Not Enough", so the turns need no keys.
  StartGame(3, 2, 0);
  // PlayRound raises the round number before it draws the header: 41 goes in, and 42 is both shown
  // and left in gs.
  gs.gameNumber = "G7";
  gs.roundNumber = 41;
  gs.isOut[2] = 1;
  // P1 goes to 1+2 = 3 and P3 to 3+3 = 6, both within the eight squares of two blocks. A throw
  // taken by P2 would leave none for P3.
  QueueFinalThrow(random, 1, 2);
  QueueFinalThrow(random, 3, 3);
  host.ClearTextLog();
  host.TypeKeys(" ");
  PlayRound();
  EXPECT_EQ(gs.roundNumber, 42);
  EXPECT_TRUE(DrewAt("G7", 250, 71, 14));
  EXPECT_TRUE(DrewAt("42", 440, 71, 14));
  EXPECT_EQ(gs.position[1], 3);
  EXPECT_EQ(gs.position[2], 0) << "a player out has no turn";
  EXPECT_EQ(gs.position[3], 6);
  EXPECT_EQ(random.Left(), 0u);
  EXPECT_TRUE(DrewAt("P1", 161, 106, 15));
  EXPECT_TRUE(DrewAt("P1", 161, 106, 14));
  EXPECT_FALSE(DrewAt("P2", 161, 116, 15));
  EXPECT_TRUE(DrewAt("P3", 161, 126, 15));
  EXPECT_TRUE(DrewAt("[ PRESS ANY KEY ]", 327 + 15, 106 + 15, 14));
  EXPECT_TRUE(DrewAt("[ X to Save / Exit ]", 327 + 5, 106 + 40, 14));
  EXPECT_FALSE(gs.quitRequested);
}

TEST_F(RoundLoopTest, ClosingKeyChangesThePublicTokensWithinTheirLimits) {
  struct Case {
    std::uint8_t before;
    char key;
    std::uint8_t after;
  };
  const Case cases[] = {{0, '-', 0}, {2, '-', 1}, {2, '+', 3}, {32, '+', 32}, {5, 'q', 5}};
  StartGame(1, 1, 0);
  gs.playersLeft = 2;  // no winner, so that the round ends with the key alone
  // Jail for far longer than the five rounds played here, so no throw has to be queued.
  gs.jailTurns[1] = 200;
  for (const Case& c : cases) {
    gs.publicCount = c.before;
    host.TypeKey(static_cast<std::uint8_t>(c.key));
    PlayRound();
    EXPECT_EQ(gs.publicCount, c.after) << int{c.before} << c.key;
  }
}

TEST_F(RoundLoopTest, JailedPlayerSitsOutAndAFreedOneLeavesTheJailBoxAndThrows) {
  StartGame(2, 1, 0);
  gs.playersLeft = 2;
  gs.jailTurns[1] = 2;
  // Player 2 has no jail turns left but is still marked as shown in the box, so the turn must
  // erase the mark as well as throw.
  gs.jailShown[2] = 1;
  QueueFinalThrow(random, 1, 1);
  host.ClearTextLog();
  host.TypeKeys(" ");
  PlayRound();
  EXPECT_EQ(gs.position[1], 0);
  EXPECT_EQ(gs.position[2], 2);
  EXPECT_EQ(random.Left(), 0u);
  const std::uint8_t mark = 2;
  EXPECT_TRUE(DrewAt(MarkText(mark), 154 + 5, 207 + 11, 2)) << "erased in green";
  EXPECT_EQ(gs.jailShown[2], 0);
  EXPECT_TRUE(DrewAt("P1", 161, 106, 14));
  EXPECT_FALSE(DrewAt("P1", 161, 106, 15)) << "a jailed player's line is not lit";
}

TEST_F(RoundLoopTest, LastPlayerInWinsAndTheSameKeyEndsTheRound) {
  StartGame(2, 1, 0);
  gs.playerName[2] = "Bo";
  gs.isOut[1] = 1;
  gs.playersLeft = 1;
  QueueFinalThrow(random, 1, 1);
  // One key serves both the winner's message and the closing prompt, and it still adds a public
  // token.
  host.TypeKeys("+");
  PlayRound();
  EXPECT_TRUE(host.Drew("Bo Wins !!!"));
  EXPECT_TRUE(gs.quitRequested);
  EXPECT_EQ(gs.publicCount, 1);
  EXPECT_EQ(host.KeysLeft(), 0u);

  // No player left: no winner, rounds go on until the exit menu.
  gs.quitRequested = false;
  gs.isOut[2] = 1;
  gs.playersLeft = 0;
  host.ClearTextLog();
  host.TypeKeys(
      "x"
      "5"
      "1");
  PlayRound();
  EXPECT_FALSE(host.Drew(" Wins !!!", true));
  EXPECT_TRUE(host.Drew("1  Done"));
  EXPECT_TRUE(host.Drew("2  Save-Cont"));
  EXPECT_TRUE(host.Drew("3  Save-End"));
  EXPECT_TRUE(gs.quitRequested);
}

TEST_F(RoundLoopTest, SaveContWritesTheGameAndTheNextHeaderShowsItsName) {
  StartGame(1, 1, 0);
  gs.playersLeft = 2;
  gs.jailTurns[1] = 200;
  host.TypeKeys(
      "X"
      "2"
      "Mine\r");
  PlayRound();
  EXPECT_FALSE(gs.quitRequested);
  EXPECT_EQ(std::filesystem::file_size(dir / "GAMEMine.pty"), 439u);
  host.ClearTextLog();
  host.TypeKeys(
      "x"
      "3"
      "Mine\r");
  PlayRound();
  EXPECT_TRUE(DrewAt("Mine", 250, 71, 14));
  EXPECT_TRUE(gs.quitRequested);
}

TEST_F(RoundLoopTest, AShorterNameAfterSaveContLeavesNothingOfTheLongerOne) {
  // Two rounds of a jailed single player, the first named `first` and saved under `saved` at its end; the
  // header's pixels after the second, from the game box's left edge to the round box's right one.
  const auto headerAfterTwoRounds = [this](const char* first, const std::string& closingKeys) {
    // Each run starts from a fresh state, so two runs differ only in the first name and the
    // closing keys.
    gs = GameState{};
    StartUp();
    StartGame(1, 1, 0);
    gs.playersLeft = 2;
    gs.jailTurns[1] = 200;
    gs.gameNumber = first;
    host.TypeKeys(closingKeys);
    PlayRound();
    host.TypeKeys(" ");
    PlayRound();
    std::vector<int> shown;  // colours as shown: index 0 shows the background, green
    for (int y = 69; y <= 102; ++y) {
      for (int x = 130; x <= 507; ++x) shown.push_back(PixelAt(x, y) == 0 ? 2 : PixelAt(x, y));
    }
    return shown;
  };
  // The reference has the name 7 in both rounds. The runs below get it only at the end of the
  // first round, through Save-Cont, so remains of the longer name count as differing pixels.
  const std::vector<int> always7 = headerAfterTwoRounds("7", " ");
  // Twelve m's run from x = 251 over both boxes' edges and "Round :" to about x = 494.
  for (const char* longer : {"mmmmmmmmmmmm", "Saturday"}) {
    const std::vector<int> shown = headerAfterTwoRounds(longer, "X27\r");
    ASSERT_EQ(gs.gameNumber, "7");
    int wrong = 0;
    for (std::size_t i = 0; i < shown.size(); ++i) wrong += shown[i] != always7[i];
    EXPECT_EQ(wrong, 0) << "pixels of the header that differ from a game always named 7, after " << longer;
  }
}

TEST_F(RoundLoopTest, OnABoardWithEverySquareCapitalisedNoLandingRuleRuns) {
  StartGame(2, 1, 1000);
  gs.playersLeft = 2;
  for (int s = 1; s <= 4; ++s) {
    gs.capitalised[s] = 1;
    gs.owner[s] = 2;
  }
  // From square 2 a throw of 5 would pass the end of the four squares, and player 2 owns them all.
  // Unchanged places and cash show that there was no move, no start money and no rent.
  gs.position[1] = 2;
  QueueFinalThrow(random, 2, 3);
  QueueFinalThrow(random, 4, 4);
  host.TypeKeys(" ");
  PlayRound();
  EXPECT_EQ(gs.position[1], 2);
  EXPECT_EQ(gs.position[2], 0);
  EXPECT_EQ(gs.cash[1], 1000);
  EXPECT_EQ(gs.cash[2], 1000);
  EXPECT_EQ(host.KeysLeft(), 0u);
}

}  // namespace
