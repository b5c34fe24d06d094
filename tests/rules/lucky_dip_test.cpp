/*
 * Draws each lucky dip event in turn and checks its effect on the game and what it shows. The
 * random source is loaded with the event's number and then with the values that event asks for,
 * while keys for the buying event are typed beforehand. Dip fails the test if a value or a key is
 * left over, so each case also fixes how much input an event takes.
 */
#include "rules/lucky_dip.h"

#include <algorithm>
#include <string>

#include "screen/panels.h"
#include "support/game_test.h"

namespace {

constexpr int kPanel4X = 154, kPanel4Y = 207;
constexpr int kPanel5X = 264, kPanel5Y = 210;

// Numbered from 1 in the order the game draws them; the random value that picks an event is one
// less.
enum Event { kLottery = 1, kBuy, kRevalue, kDevalue, kJail, kLuckyDay };

class LuckyDipTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    StartGame(2, 2);
    gs.currentPlayer = 1;
  }
  void Dip(Event event, std::initializer_list<int> more = {}) {
    // The log then holds the texts of this dip alone, which the counts and searches rely on.
    host.ClearTextLog();
    random.Queue({event - 1});
    random.Queue(more);
    LuckyDip();
    EXPECT_EQ(random.Left(), 0u);
    EXPECT_EQ(host.KeysLeft(), 0u);
  }
  int CountDrawn(const std::string& text) const {
    return static_cast<int>(std::count_if(host.TextLog().begin(), host.TextLog().end(),
                                          [&](const DrawnText& t) { return t.text == text; }));
  }
  const DrawnText* Find(const std::string& text) const {
    const auto& log = host.TextLog();
    const auto found =
        std::find_if(log.begin(), log.end(), [&](const DrawnText& t) { return t.text == text; });
    return found == log.end() ? nullptr : &*found;
  }
};

TEST_F(LuckyDipTest, FlashesTwelveTimesAndShowsTheEventForTwoSeconds) {
  const auto start = host.Now();
  Dip(kLuckyDay);
  EXPECT_EQ(CountDrawn("LUCKY DIP"), 12);
  const DrawnText* flash = Find("LUCKY DIP");
  ASSERT_NE(flash, nullptr);
  EXPECT_EQ(flash->x, kPanel5X + 17);
  EXPECT_EQ(flash->y, kPanel5Y + 10);
  // Twelve flashes of 120 ms and the 2000 ms of the event make 3440 ms.
  EXPECT_EQ(host.Now() - start, 12u * 120u + 2000u);
  for (const int x : {0, 20, 112})
    EXPECT_EQ(PixelAt(kPanel5X + x, kPanel5Y + 15), 0);  // cleared to the background
}

TEST_F(LuckyDipTest, LotteryPrizeRunsFromNothingToBelowAThousandASquare) {
  // The board has 8 squares, so the prize is drawn from 8000 values and 7999 is the highest.
  for (const int prize : {0, 7999}) {
    gs.cash[1] = 100;
    Dip(kLottery, {prize});
    EXPECT_TRUE(host.Drew("Lottery Win!!"));
    EXPECT_TRUE(host.Drew("You Get $" + std::to_string(prize)));
    EXPECT_EQ(gs.cash[1], 100 + prize);
  }
}

TEST_F(LuckyDipTest, BuyingPaysTheValueToTheOwnerIfAny) {
  gs.owner[6] = 2;
  gs.flats[6] = 2;
  gs.baseValue[6] = 20;
  // "b2" is the second square of block B, which begins at square 5, so square 6 is bought.
  host.TypeKeys(
      "y"
      "b2");
  Dip(kBuy);
  EXPECT_EQ(gs.owner[6], 1);
  // The price includes the buildings: 20 * (1 + 2 * 2) = 100, paid by the buyer to the old owner.
  EXPECT_EQ(gs.cash[1], 10000 - 100);
  EXPECT_EQ(gs.cash[2], 10000 + 100);

  gs.cash[1] = 10;
  host.TypeKeys(
      "Y"
      "a3");
  Dip(kBuy);
  EXPECT_EQ(gs.owner[3], 1);
  // The event does not ask whether the cash will do: 10 - 20 leaves the buyer at -10. Square 3 had
  // no owner, so player 2 gets nothing.
  EXPECT_EQ(gs.cash[1], 10 - 20);
  EXPECT_EQ(gs.cash[2], 10100);
  EXPECT_EQ(host.TextLog().back().text, std::string(1, '\1'));
}

TEST_F(LuckyDipTest, NoEndsTheEventAtOnce) {
  host.TypeKeys("n");
  Dip(kBuy);
  EXPECT_TRUE(host.Drew("Buy Property ?"));
  EXPECT_FALSE(host.Drew("  Name It"));
}

TEST_F(LuckyDipTest, RefusesWhatCannotBeBought) {
  for (int s = 1; s <= 4; ++s) gs.owner[s] = 1;  // block A: all the player's
  gs.owner[5] = 1;                               // block B: the player's, capitalised, then one to buy
  gs.capitalised[6] = 1;
  gs.owner[6] = 2;
  // A is the player's, C and P lie beyond the board; in B the own street and the capitalised one.
  host.TypeKeys(
      "y"
      "a"
      "c"
      "p"
      "b"
      "1"
      "2"
      "3");
  Dip(kBuy);
  // Blocks A, C and P are refused and B is taken at the fourth prompt. In B squares 1 and 2 are
  // refused, and the third selection buys square 7.
  EXPECT_EQ(CountDrawn("  Name It"), 4);
  EXPECT_EQ(CountDrawn("Select"), 3);
  EXPECT_EQ(gs.owner[7], 1);
  EXPECT_EQ(gs.owner[6], 2);
  // Squares 9 and 61 are the first of blocks C and P.
  EXPECT_EQ(gs.owner[9], 0);
  EXPECT_EQ(gs.owner[61], 0);
  // Each new "  Name It" comes a line lower in the lucky dip box.
  const auto& log = host.TextLog();
  int y = kPanel5Y + 10;
  for (const DrawnText& t : log) {
    if (t.text != "  Name It") continue;
    EXPECT_EQ(t.y, y);
    y += 10;
  }
}

// Squares 1 to 7 are the player's own and square 8 is capitalised. Since no answer could be
// accepted, the event must end before asking for a name.
TEST_F(LuckyDipTest, WithNothingToBuyAnywhereTheEventEndsAsAfterANo) {
  for (int s = 1; s <= 8; ++s) gs.owner[s] = 1;
  gs.owner[8] = 2;
  gs.capitalised[8] = 1;
  host.TypeKeys("y");
  Dip(kBuy);
  EXPECT_FALSE(host.Drew("  Name It"));
}

TEST_F(LuckyDipTest, DevaluingStopsAtNineAndRevaluingNineChangesNothing) {
  gs.owner[1] = 1;
  gs.owner[2] = 1;
  gs.capitalised[2] = 1;
  gs.owner[3] = 2;
  // Each step takes off a tenth, rounded down: 20 - 2 = 18, then 18 - 1 = 17, and so on to 9,
  // where the tenth is 0.
  for (const Money expected : {18, 17, 16, 15, 14, 13, 12, 11, 10, 9, 9}) {
    Dip(kDevalue);
    EXPECT_EQ(gs.baseValue[1], expected);
  }
  EXPECT_TRUE(host.Drew("Your Property "));
  EXPECT_TRUE(host.Drew("Is De-valued"));
  // A capitalised street of the player loses value like the others; the other player's street
  // keeps its 20.
  EXPECT_EQ(gs.baseValue[2], 9);
  EXPECT_EQ(gs.baseValue[3], 20);
  Dip(kRevalue);
  EXPECT_TRUE(host.Drew("Is Re-valued"));
  EXPECT_EQ(gs.baseValue[1], 9);
  gs.baseValue[1] = 95;
  Dip(kRevalue);
  // The same rounded tenth is added: 95 + 9 = 104.
  EXPECT_EQ(gs.baseValue[1], 104);
  EXPECT_EQ(gs.baseValue[3], 20);
}

TEST_F(LuckyDipTest, JailTakesTheTokenOffTheBoardIntoTheJailBox) {
  struct Case {
    int term;
    std::uint8_t position;
    const char* line;
  };
  for (const Case& c : {Case{1, 6, "For 1 play"}, Case{4, 0, "For 4 plays"}, Case{6, 2, "For 6 plays"}}) {
    gs.jailTurns[2] = 0;
    gs.currentPlayer = 2;
    gs.position[2] = c.position;
    // The index here is a square, not the player: it makes square 2 green for the case that starts
    // there.
    gs.capitalised[2] = 1;
    Dip(kJail, {c.term - 1});
    EXPECT_TRUE(host.Drew(c.line)) << c.line;
    EXPECT_EQ(gs.jailTurns[2], c.term);
    EXPECT_EQ(gs.position[2], 0);
    std::vector<DrawnText> marks;
    for (const DrawnText& t : host.TextLog()) {
      if (t.text == std::string(1, '\2')) marks.push_back(t);
    }
    // A player at position 0 has no token on the board, so the mark in the jail box is the only
    // one drawn.
    const std::size_t erased = c.position == 0 ? 0 : 1;
    ASSERT_EQ(marks.size(), erased + 1) << c.line;
    if (erased == 1) {
      EXPECT_EQ(marks[0].x, gs.squareX[c.position] + 12);
      EXPECT_EQ(marks[0].y, gs.squareY[c.position] + 23);
      // The token is erased by drawing it in the strip's own colour, green on a capitalised square
      // and blue elsewhere.
      EXPECT_EQ(marks[0].color, c.position == 2 ? 2 : 1);
    }
    EXPECT_EQ(marks.back().x, kPanel4X + 5);
    EXPECT_EQ(marks.back().y, kPanel4Y + 11);
    EXPECT_EQ(marks.back().color, 14);
  }
}

TEST_F(LuckyDipTest, LuckyDayPaysOffALoanOnly) {
  gs.loan[1] = 500;
  Dip(kLuckyDay);
  EXPECT_EQ(gs.loan[1], 0);
  EXPECT_EQ(gs.cash[1], 10000);
  EXPECT_TRUE(host.Drew(" is paid off"));
  // With the loan gone, a second lucky day changes neither loan nor cash.
  Dip(kLuckyDay);
  EXPECT_TRUE(host.Drew("Been paid off !!"));
  EXPECT_EQ(gs.loan[1], 0);
  EXPECT_EQ(gs.cash[1], 10000);
}

}  // namespace
