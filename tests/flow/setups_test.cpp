#include "flow/setups.h"

#include <algorithm>
#include <string>

#include "flow/round_loop.h"
#include "flow/setup_menu.h"
#include "rules/throws.h"
#include "screen/panels.h"
#include "support/game_test.h"

namespace {

constexpr int kPanel6X = 390, kPanel6Y = 210, kPanel6Right = 503, kPanel6Bottom = 273;

class SetupsTest : public GameTest {
 protected:
  // The new game's questions: board size, players, names, public tokens, cap level.
  void TypeNewGame(const std::string& blocks, char players, const std::string& names,
                   const std::string& publicTokens = "") {
    host.TypeKeys(blocks + "\r");
    host.TypeKey(static_cast<std::uint8_t>(players));
    host.TypeKeys(names);
    host.TypeKeys(publicTokens + "\r" + "\r");
  }
};

TEST_F(SetupsTest, CashAndLoanTypedReplaceTheDefaults) {
  TypeNewGame("1", '2', "ann\rbo\r");
  host.TypeKeys(
      "500\r"
      "\r"
      "\r"
      "70\r");
  SelectPanel(3);
  ClearPanel();
  EnterPlayerMoney();
  EXPECT_EQ(host.KeysLeft(), 0u);
  EXPECT_EQ(gs.cash[1], 500);
  EXPECT_EQ(gs.loan[1], 0);
  EXPECT_EQ(gs.cash[2], 0);
  EXPECT_EQ(gs.loan[2], 70);
  const auto& log = host.TextLog();
  const auto name = std::find_if(log.rbegin(), log.rend(), [](const DrawnText& t) { return t.text == "Bo"; });
  ASSERT_NE(name, log.rend());
  EXPECT_EQ(name->x, 327 + 50);
  EXPECT_TRUE(host.Drew("Loan ?"));
}

TEST_F(SetupsTest, ManualSetupThroughTheMenuTakesOnlyPlayersAsOwners) {
  host.TypeKeys("3");
  TypeNewGame("2", '2', "ann\rbo\r");
  host.TypeKeys(
      "1\r\r"
      "1\r\r");
  // Squares 1 to 5 skipped by "0", a letter, Enter and digits naming no player; then owners and buildings.
  host.TypeKeys(
      "0"
      "x"
      "\r"
      "3"
      "9");
  host.TypeKeys(
      "1"
      "9"
      "150\r");
  host.TypeKeys(
      "2"
      "x");
  host.TypeKeys(
      "2"
      "8");
  SetupMenu();
  EXPECT_EQ(host.KeysLeft(), 0u);
  for (int s = 1; s <= 5; ++s) EXPECT_EQ(gs.owner[s], 0) << s;
  struct Square {
    int owner, flats, hotels;
  };
  const Square expected[] = {{1, 9, 99}, {2, 0, 0}, {2, 8, 0}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(gs.owner[6 + i], expected[i].owner) << 6 + i;
    EXPECT_EQ(gs.flats[6 + i], expected[i].flats) << 6 + i;
    EXPECT_EQ(gs.hotels[6 + i], expected[i].hotels) << 6 + i;
  }
  int hotelQuestions = 0, ownerPrompts = 0;
  for (const DrawnText& t : host.TextLog()) {
    hotelQuestions += t.text == "No. of Hotels ?";
    if (t.text == "Select Owner #") {
      ++ownerPrompts;
      EXPECT_EQ(t.x, kPanel6X + 1);
      EXPECT_EQ(t.y, kPanel6Y + 10);
    }
  }
  EXPECT_EQ(hotelQuestions, 1);
  EXPECT_EQ(ownerPrompts, 8);
  EXPECT_TRUE(host.Drew("H:99"));
  EXPECT_TRUE(host.Drew("F:8"));
  // The title deed box is left clear for the first move.
  for (int y = kPanel6Y; y <= kPanel6Bottom; ++y) {
    for (int x = kPanel6X; x <= kPanel6Right; ++x) ASSERT_EQ(PixelAt(x, y), 0) << x << "," << y;
  }
}

TEST_F(SetupsTest, RandomSetupDealsEverySquare) {
  TypeNewGame("1", '3', "a\rb\rc\r");
  host.TypeKeys(
      "\r\r"
      "\r\r"
      "\r\r");
  random.Queue({2, 0, 1, 1});
  SelectPanel(3);
  ClearPanel();
  RandomSetup();
  const int owners[] = {3, 1, 2, 2};
  for (int s = 1; s <= 4; ++s) {
    EXPECT_EQ(gs.owner[s], owners[s - 1]) << s;
    EXPECT_EQ(gs.flats[s] + gs.hotels[s], 0) << s;
  }
  EXPECT_EQ(random.Left(), 0u);

  TypeNewGame("1", '1', "a\r");
  host.TypeKeys("\r\r");
  RandomSetup();
  for (int s = 1; s <= 4; ++s) EXPECT_EQ(gs.owner[s], 1) << s;
}

TEST_F(SetupsTest, RandomGamePlaysUntilOnePlayerIsOutAndTheOtherWins) {
  host.TypeKeys("4");
  TypeNewGame("1", '2', "ann\rbo\r", "1");
  host.TypeKeys(
      "100\r"
      "1000\r"
      "10\r"
      "\r");
  random.Queue({1, 1, 1, 0});  // squares 1 to 3 Bo's, 4 Ann's
  auto tokenThrow = [this] { QueueFinalThrow(random, 1, 1, 5); };
  // Round 1: Ann pays 49 interest and rent on 2; Bo pays rent on 4; the token yields 2 to Bo on 3.
  host.TypeKeys("n");
  QueueFinalThrow(random, 1, 1);
  QueueFinalThrow(random, 2, 2);
  tokenThrow();
  host.TypeKeys(" ");
  // Round 2: Ann's interest again, her own street; Bo passes the end and pays rent on 4; token to 1.
  host.TypeKeys("n");
  QueueFinalThrow(random, 1, 1);
  QueueFinalThrow(random, 2, 2);
  tokenThrow();
  host.TypeKeys(" ");
  // Round 3: the interest leaves Ann short and the bank will not lend; Bo buys the freed street; Bo wins.
  QueueFinalThrow(random, 2, 2);
  host.TypeKeys("y");
  tokenThrow();
  host.TypeKeys(" ");

  SetupMenu();
  do {
    PlayRound();
  } while (!gs.quitRequested);

  EXPECT_EQ(host.KeysLeft(), 0u);
  EXPECT_EQ(random.Left(), 0u);
  EXPECT_EQ(gs.roundNumber, 3);
  EXPECT_TRUE(gs.isOut[1]);
  EXPECT_FALSE(gs.isOut[2]);
  EXPECT_EQ(gs.playersLeft, 1);
  EXPECT_TRUE(host.Drew("Assets : $ 20"));
  EXPECT_TRUE(host.Drew(" Loans : $ 1000"));
  EXPECT_TRUE(host.Drew("Bo Wins !!!"));
  EXPECT_EQ(gs.cash[1], 100 - 49 - 5 + 5 - 49 + 5 - 49);
  EXPECT_EQ(gs.cash[2], 10 + 5 - 5 + 2 + 80 - 5 + 2 + 80 - 20 + 2);
  EXPECT_EQ(gs.owner[4], 2);
  EXPECT_EQ(gs.publicPos[1], 3);
}

}  // namespace
