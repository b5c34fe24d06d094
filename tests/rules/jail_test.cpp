/*
 * Follows a jail term from its countdown to the release. JailTurn takes one play off the term and
 * shows what is left; when the term reaches 0 it draws nothing and sets jailShown, which tells
 * ReleaseFromJail that a mark must still be erased from the jail box. The last test runs whole
 * rounds to show that the two steps fit into a turn.
 */
#include "rules/jail.h"

#include <algorithm>
#include <string>
#include <vector>

#include "flow/round_loop.h"
#include "rules/throws.h"
#include "support/game_test.h"

namespace {

constexpr int kPanel3Y = 106;
// Corner of panel 4, which holds the jail box. Each player's mark has a line of its own there, 10
// pixels apart: 1 down for player 1, 21 for player 3.
constexpr int kPanel4X = 154, kPanel4Y = 207;

class JailTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    StartGame(3, 1);
    gs.currentPlayer = 3;
  }
};

TEST_F(JailTest, TermsCountDownToRelease) {
  struct Case {
    int term;
    std::vector<int> counts;
  };
  // A term of n costs n - 1 plays, as the call that brings it to 0 is the release: 3 shows 2, then
  // 1, and a term of 1 misses nothing.
  for (const Case& c : {Case{1, {}}, Case{3, {2, 1}}, Case{6, {5, 4, 3, 2, 1}}}) {
    gs.jailTurns[3] = static_cast<std::uint8_t>(c.term);
    for (const int count : c.counts) {
      host.ClearTextLog();
      const auto start = host.Now();
      JailTurn();
      EXPECT_EQ(gs.jailTurns[3], count);
      EXPECT_FALSE(gs.jailShown[3]);
      ASSERT_EQ(host.TextLog().size(), 2u);
      EXPECT_EQ(host.TextLog()[0].text, "    IN JAIL !!!");
      EXPECT_EQ(host.TextLog()[1].text, std::to_string(count) + " play(s) to miss");
      EXPECT_EQ(host.TextLog()[1].y, kPanel3Y + 10);
      EXPECT_EQ(host.Now() - start, 1500u);
      EXPECT_EQ(gs.textLineY, 0);
    }
    host.ClearTextLog();
    JailTurn();
    EXPECT_EQ(gs.jailTurns[3], 0) << c.term;
    EXPECT_TRUE(gs.jailShown[3]) << c.term;
    EXPECT_TRUE(host.TextLog().empty()) << c.term;
    // JailTurn leaves the flag set for ReleaseFromJail, which is not called here; the next case
    // expects it clear while counting.
    gs.jailShown[3] = 0;
  }
}

TEST_F(JailTest, ReleaseErasesTheMarkFromTheJailBoxOnce) {
  gs.jailShown[3] = 1;
  host.ClearTextLog();
  ReleaseFromJail();
  EXPECT_FALSE(gs.jailShown[3]);
  ASSERT_EQ(host.TextLog().size(), 1u);
  const DrawnText& mark = host.TextLog()[0];
  EXPECT_EQ(mark.text, std::string(1, '\3'));
  EXPECT_EQ(mark.x, kPanel4X + 5);
  EXPECT_EQ(mark.y, kPanel4Y + 21);
  EXPECT_EQ(mark.color, 2);
  // The first call cleared the flag, so the second draws nothing.
  ReleaseFromJail();
  EXPECT_EQ(host.TextLog().size(), 1u);
}

TEST_F(JailTest, AJailedPlayerMissesItsThrowsAndStatementsUntilReleased) {
  StartGame(2, 2, 500);
  gs.loan[1] = 100;
  // Throws and keys are used up in the order queued, so whatever player 1 needs in a round must be
  // queued before this is called.
  auto secondPlayerDeclines = [this] {
    QueueFinalThrow(random, 1, 1);
    host.TypeKeys("n");  // not buying
    host.TypeKeys(" ");  // the closing prompt
  };
  // Round 1: the statement, then 6 and 5 draw the lucky dip and a term of 3: no move.
  host.TypeKeys("n");
  QueueFinalThrow(random, 6, 5);
  // The 4 picks the fifth event, jail, and the 2 a term of 2 + 1 = 3.
  random.Queue({4, 2});
  secondPlayerDeclines();
  PlayRound();
  EXPECT_EQ(gs.jailTurns[1], 3);
  EXPECT_EQ(gs.position[1], 0);
  // Rounds 2 and 3: only the count; no statement, no throw.
  for (const int left : {2, 1}) {
    host.ClearTextLog();
    secondPlayerDeclines();
    PlayRound();
    EXPECT_EQ(host.KeysLeft(), 0u);
    EXPECT_EQ(random.Left(), 0u);
    EXPECT_EQ(gs.jailTurns[1], left);
    EXPECT_TRUE(host.Drew(std::to_string(left) + " play(s) to miss"));
    EXPECT_FALSE(host.Drew("Bank Statement"));
    EXPECT_EQ(gs.position[1], 0);
  }
  // The interest of 4 on the loan of 100 was taken once, in round 1; the missed rounds cost
  // nothing. Round 4 takes it again, which gives 492.
  EXPECT_EQ(gs.cash[1], 496);
  // Round 4: released, the mark leaves the jail box, the statement again, and a move from before square 1.
  host.ClearTextLog();
  host.TypeKeys("n");
  QueueFinalThrow(random, 1, 2);
  host.TypeKeys("n");
  secondPlayerDeclines();
  PlayRound();
  EXPECT_EQ(host.KeysLeft(), 0u);
  EXPECT_EQ(random.Left(), 0u);
  EXPECT_FALSE(host.Drew(" play(s) to miss", true));
  EXPECT_FALSE(gs.jailShown[1]);
  EXPECT_TRUE(host.Drew("Bank Statement"));
  EXPECT_EQ(gs.cash[1], 492);
  EXPECT_EQ(gs.position[1], 3);
  // Player 2 moved 2 squares in each of the four rounds.
  EXPECT_EQ(gs.position[2], 8);
  // The first mark of the player drawn in the round: taken out of the jail box in green.
  const auto& log = host.TextLog();
  const auto mark = std::find_if(log.begin(), log.end(), [](const DrawnText& t) { return t.text == "\1"; });
  ASSERT_NE(mark, log.end());
  const DrawnText& erased = *mark;
  EXPECT_EQ(erased.text, std::string(1, '\1'));
  EXPECT_EQ(erased.x, kPanel4X + 5);
  EXPECT_EQ(erased.y, kPanel4Y + 1);
  EXPECT_EQ(erased.color, 2);
}

}  // namespace
