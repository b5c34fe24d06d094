/*
 * Checks how public tokens move over the board, mark squares and earn money for owners. A test
 * writes token positions and square state straight into gs, queues the dice frames, calls
 * MovePublic, then reads back gs, the drawn text and the clock. The dice must be queued before the
 * call, five frames for each token that will move. The board has only eight squares, so a short
 * throw is enough to pass its end.
 */
#include "rules/public_tokens.h"

#include <string>
#include <vector>

#include "support/game_test.h"

namespace {

constexpr int kPanel6X = 390, kPanel6Y = 210;
// Character code 10 is drawn as a glyph here, not taken as a line break, so a log entry equal to
// it is a token mark.
const std::string kToken(1, '\n');

class PublicTokensTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    StartGame(2, 2, 1000);
  }
  // The five frames of a token's throw; the last one counts.
  void QueueTokenThrow(int die1, int die2) {
    // Four frames of 6 and 6 come first; counting one of them by mistake would take the token 12
    // steps.
    for (int frame = 1; frame < 5; ++frame) random.QueueThrow(6, 6);
    random.QueueThrow(die1, die2);
  }
  // Token marks drawn, in order, as (square, colour) for squares on the board.
  std::vector<std::pair<int, int>> TokenMarks() const {
    std::vector<std::pair<int, int>> marks;
    for (const DrawnText& t : host.TextLog()) {
      if (t.text != kToken) continue;
      // A mark that fits no square's slot keeps 0, so it stays in the list and fails the
      // comparison instead of being dropped.
      int square = 0;
      for (int s = 1; s <= gs.squareCount; ++s) {
        if (t.x == gs.squareX[s] + 52 && t.y == gs.squareY[s] + 11) square = s;
      }
      marks.emplace_back(square, t.color);
    }
    return marks;
  }
};

TEST_F(PublicTokensTest, YieldIsAnEighthOfTheValuePaidToTheOwner) {
  struct Case {
    Money base;
    int flats;
    std::uint8_t owner;
    Money yield;
  };
  // The value is divided by eight and the remainder dropped: 45 gives 5, 20 gives 2, and 20 with 3
  // flats is worth 140 and gives 17. Owner 0 is the Bank, whose yield is shown but reaches no
  // player.
  for (const Case& c : {Case{45, 0, 2, 5}, Case{20, 0, 1, 2}, Case{20, 3, 2, 17}, Case{45, 0, 0, 5}}) {
    gs.cash = {};
    gs.cash[1] = gs.cash[2] = 1000;
    gs.publicCount = 1;
    gs.publicPos[1] = 1;
    gs.owner[5] = c.owner;
    gs.baseValue[5] = c.base;
    gs.flats[5] = static_cast<std::uint8_t>(c.flats);
    host.ClearTextLog();
    QueueTokenThrow(1, 3);
    const auto start = host.Now();
    MovePublic();
    EXPECT_EQ(gs.publicPos[1], 5);
    const std::string owner = c.owner == 0 ? "The Bank" : "P" + std::to_string(c.owner);
    for (const std::string& line :
         {gs.streetName[5].str(), "Owner " + owner, "Yield : $" + std::to_string(c.yield)}) {
      EXPECT_TRUE(host.Drew(line)) << line;
    }
    if (c.owner != 0) {
      EXPECT_EQ(host.TextLog().back().text, "    " + std::to_string(1000 + c.yield));  // the owner's line
      EXPECT_EQ(host.TextLog().back().color, 14);
    }
    for (std::uint8_t p = 1; p <= 2; ++p)
      EXPECT_EQ(gs.cash[p], p == c.owner ? 1000 + c.yield : 1000) << c.base;
    // That makes 3700 for a Bank square and 4700 for a player's.
    EXPECT_EQ(host.Now() - start, 500u + 4u * 300u + 2000u + (c.owner == 0 ? 0u : 1000u));
  }
}

TEST_F(PublicTokensTest, TitleDeedLinesStandInPanelSix) {
  gs.publicCount = 1;
  gs.publicPos[1] = 1;
  QueueTokenThrow(1, 1);
  MovePublic();
  const auto& log = host.TextLog();
  ASSERT_GE(log.size(), 3u);
  // No owner is set in this test, so no cash line follows the deed and the last three entries are
  // its lines, at y 210, 220 and 230.
  for (std::size_t i = 0; i < 3; ++i) {
    const DrawnText& line = log[log.size() - 3 + i];
    EXPECT_EQ(line.x, kPanel6X + 1);
    EXPECT_EQ(line.y, kPanel6Y + 10 * static_cast<int>(i));
  }
}

TEST_F(PublicTokensTest, PassingTheEndPaysNothingAndCapitalisedSquaresAreSkipped) {
  gs.publicCount = 1;
  gs.publicPos[1] = 8;
  gs.capitalised[2] = 1;
  QueueTokenThrow(1, 2);
  MovePublic();
  EXPECT_EQ(gs.publicPos[1], 4);
  EXPECT_EQ(gs.cash[1], 1000);
  EXPECT_EQ(gs.cash[2], 1000);
  // Colour 1 is the square's own blue and wipes a mark; 14 shows it. From 8 the throw of 3 wraps
  // to 1, jumps over 2 without spending a step, and stops on 3 + 1 = 4.
  const std::vector<std::pair<int, int>> expected = {{8, 1},  {1, 1}, {1, 14}, {1, 1}, {3, 1},
                                                     {3, 14}, {3, 1}, {4, 1},  {4, 14}};
  EXPECT_EQ(TokenMarks(), expected);
}

TEST_F(PublicTokensTest, AMarkStaysForAnotherTokenUnlessTheSquareIsCapitalised) {
  gs.publicCount = 4;
  gs.publicPos[1] = 2;
  gs.publicPos[2] = 2;
  gs.publicPos[3] = 6;
  gs.publicPos[4] = 6;
  gs.capitalised[6] = 1;
  for (int token = 1; token <= 4; ++token) QueueTokenThrow(1, 1);
  MovePublic();
  EXPECT_EQ(gs.publicPos[1], 4);
  EXPECT_EQ(gs.publicPos[2], 4);
  EXPECT_EQ(gs.publicPos[3], 8);
  EXPECT_EQ(gs.publicPos[4], 8);
  // Token 1 wipes its mark on 2 and draws it again because token 2 still stands there. A
  // capitalised square is wiped in colour 2 and gets no second mark, even though token 4 is still
  // on 6 when token 3 leaves.
  const std::vector<std::pair<int, int>> expected = {
      {2, 1}, {2, 14}, {3, 1},  {3, 14}, {3, 1}, {4, 1},  {4, 14},  // token 1; token 2 still on 2
      {2, 1}, {3, 1},  {3, 14}, {3, 1},  {4, 1}, {4, 14},           // token 2
      {6, 2}, {7, 1},  {7, 14}, {7, 1},  {8, 1}, {8, 14},           // token 3, off a capitalised square
      {6, 2}, {7, 1},  {7, 14}, {7, 1},  {8, 1}, {8, 14}};          // token 4
  EXPECT_EQ(TokenMarks(), expected);
}

TEST_F(PublicTokensTest, ATokenJoiningFromSquareZeroEntersAtTheFirstLiveSquare) {
  gs.publicCount = 1;
  gs.publicPos[1] = 0;
  // With square 1 capitalised, the first step lands on 2 and the second on 3.
  gs.capitalised[1] = 1;
  QueueTokenThrow(1, 1);
  MovePublic();
  EXPECT_EQ(gs.publicPos[1], 3);
  // Square 0 shares its corner with square 1: nothing at all is drawn there.
  const std::vector<std::pair<int, int>> expected = {{2, 1}, {2, 14}, {2, 1}, {3, 1}, {3, 14}};
  EXPECT_EQ(TokenMarks(), expected);
}

TEST_F(PublicTokensTest, NothingMovesWithoutTokensOrWithoutALiveSquare) {
  gs.publicCount = 0;
  MovePublic();
  // A clock still at zero shows that no dice were animated and no pause was made.
  EXPECT_EQ(host.Now(), 0u);
  gs.publicCount = 2;
  gs.publicPos[1] = 3;
  gs.publicPos[2] = 0;
  // Every square is capitalised and owned by player 1, so a token that landed by mistake would
  // show in that player's cash.
  for (int s = 1; s <= 8; ++s) {
    gs.capitalised[s] = 1;
    gs.owner[s] = 1;
  }
  host.ClearTextLog();
  MovePublic();
  EXPECT_EQ(gs.publicPos[1], 3);
  EXPECT_EQ(gs.publicPos[2], 0);
  EXPECT_EQ(gs.cash[1], 1000);
  EXPECT_TRUE(host.TextLog().empty());
  EXPECT_EQ(host.Now(), 0u);
}

}  // namespace
