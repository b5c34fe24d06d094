/*
 * Puts a player with negative cash through the shortage handling and checks each way out:
 * borrowing, selling a street, or being put out of the game. Keys are queued before the call and
 * the results read from the game state, the log of drawn texts and the screen's pixels. One call
 * to CashShortage takes one answer and may leave the cash below zero; PlayTurn asks again until
 * the debt is settled, and only then lets the player throw. Bankruptcy is checked most closely,
 * because it must free the streets and take the player's marks off the screen while leaving the
 * streets' figures alone.
 */
#include "rules/cash_shortage.h"

#include <algorithm>
#include <string>
#include <vector>

#include "flow/round_loop.h"
#include "rules/throws.h"
#include "screen/panels.h"
#include "screen/prompts.h"
#include "support/game_test.h"

namespace {

// Top left corner of panel 2 on the screen. The player's status line is drawn there, and the pixel
// 81 to the right and 1 down shows the background of its amount: red for negative cash, green
// otherwise.
constexpr int kPanel2X = 160, kPanel2Y = 105;

class CashShortageTest : public GameTest {
 protected:
  // Player 1 of two, short of cash, owning square 1 worth the given value.
  void Short(Money cash, Money streets, Money loan) {
    // A new game is begun on each call, so one test can run several cases. With streets at 0
    // square 1 is given no owner, and the player has only what the test adds.
    StartGame(2, 2);
    gs.currentPlayer = 1;
    gs.cash[1] = cash;
    gs.loan[1] = loan;
    if (streets > 0) {
      gs.owner[1] = 1;
      gs.baseValue[1] = streets;
    }
  }
  int CountDrawn(const std::string& text) const {
    return static_cast<int>(std::count_if(host.TextLog().begin(), host.TextLog().end(),
                                          [&](const DrawnText& t) { return t.text == text; }));
  }
};

TEST_F(CashShortageTest, LendsOnlyBelowNetWorthAfterDebt) {
  struct Case {
    Money cash, streets, loan;
    bool offered;
    Money limit;
  };
  // The limit is streets plus cash less loan: 500 - 100 - 150 = 250. A player at -100 gets no
  // offer when the limit is just 100, but does at 101.
  const Case cases[] = {
      {-1, 0, 0, false, -1},     {-100, 300, 0, true, 200},   {-100, 200, 0, false, 100},
      {-100, 201, 0, true, 101}, {-100, 500, 150, true, 250}, {-100, 350, 150, false, 100},
  };
  for (const Case& c : cases) {
    Short(c.cash, c.streets, c.loan);
    host.ClearTextLog();
    // Borrowing 0 accepts the offer without changing a figure, so the player stays in with his
    // debt. Where no loan is offered no key is queued, since the player goes out without being
    // asked.
    if (c.offered) host.TypeKeys("y0\r");
    CashShortage();
    const std::string at =
        std::to_string(c.cash) + "/" + std::to_string(c.streets) + "/" + std::to_string(c.loan);
    EXPECT_EQ(gs.isOut[1] != 0, !c.offered) << at;
    EXPECT_EQ(host.Drew("up to $ " + std::to_string(c.limit)), c.offered) << at;
    EXPECT_EQ(host.Drew("Assets : $ " + std::to_string(c.streets)), !c.offered) << at;
    EXPECT_EQ(host.Drew(" Loans : $ " + std::to_string(c.loan)), !c.offered) << at;
    // Being put out takes the player off the count of those left, here from 2 to 1.
    EXPECT_EQ(gs.playersLeft, c.offered ? 2 : 1) << at;
    EXPECT_EQ(host.KeysLeft(), 0u) << at;
    gs.isOut[1] = 0;
  }
}

TEST_F(CashShortageTest, BorrowingIsCutToTheLimitAndTooLittleAsksAgain) {
  Short(-100, 300, 0);
  host.TypeKeys("y5000\r");
  CashShortage();
  // The 5000 asked for becomes the limit of 200: cash goes from -100 to 100 and the loan to 200.
  EXPECT_EQ(gs.cash[1], 100);
  EXPECT_EQ(gs.loan[1], 200);

  Short(-100, 300, 0);
  host.ClearTextLog();
  host.TypeKeys(
      "y30\r"
      "y40\r");
  CashShortage();
  EXPECT_EQ(gs.cash[1], -70);
  EXPECT_EQ(gs.loan[1], 30);
  // The second call offers 200 again: a loan raises cash and debt alike, so 300 - 70 - 30 equals
  // the first 300 - 100.
  CashShortage();
  EXPECT_EQ(CountDrawn("up to $ 200"), 2);
  EXPECT_EQ(gs.cash[1], -30);
  EXPECT_EQ(gs.loan[1], 70);
}

TEST_F(CashShortageTest, RefusingTheLoanSellsAStreetAndRedrawsTheLine) {
  Short(-100, 300, 0);
  gs.position[1] = 5;
  // The "n" refuses the loan; "a1" then names block A, square 1, as the street to sell.
  host.TypeKeys(
      "n"
      "a1");
  CashShortage();
  EXPECT_TRUE(host.Drew("Well ok then"));
  EXPECT_TRUE(host.Drew("Sell property"));
  EXPECT_EQ(gs.owner[1], 0);
  // The sale brings the street's value: -100 + 300 = 200.
  EXPECT_EQ(gs.cash[1], 200);
  EXPECT_EQ(gs.loan[1], 0);
  // Selling works on square 1, yet afterwards the current square must be the one the player stands
  // on.
  EXPECT_EQ(gs.currentSquare, 5);
  EXPECT_EQ(host.TextLog().back().text, "     200");
  EXPECT_EQ(host.TextLog().back().color, 15);
  EXPECT_EQ(PixelAt(kPanel2X + 81, kPanel2Y + 1), 2);
}

TEST_F(CashShortageTest, TheTurnSettlesTheDebtBeforeTheThrow) {
  // The interest of 4 takes the cash to -1; borrowing nothing asks again, borrowing 1 lets the player throw.
  Short(3, 300, 100);
  host.TypeKeys(
      "y0\r"
      "y1\r");
  QueueFinalThrow(random, 1, 1);
  PlayTurn();
  EXPECT_EQ(host.KeysLeft(), 0u);
  EXPECT_EQ(random.Left(), 0u);
  EXPECT_EQ(CountDrawn("You need cash"), 2);
  EXPECT_EQ(gs.cash[1], 0);
  EXPECT_EQ(gs.loan[1], 101);
  EXPECT_EQ(gs.position[1], 2);
  EXPECT_TRUE(host.Drew("Not Enough"));
}

// No throw is queued, and the position stays 0, before the first square, because the turn ends
// with the player out.
TEST_F(CashShortageTest, APlayerPutOutDoesNotThrow) {
  Short(-5, 0, 0);
  PlayTurn();
  EXPECT_TRUE(gs.isOut[1]);
  EXPECT_EQ(gs.position[1], 0);
  EXPECT_EQ(random.Left(), 0u);
}

// The street's value of 1000 counts as nothing once it is capitalised, so no loan is offered.
// Bankruptcy also passes the street over: its owner stays 1, where a live street would be freed.
TEST_F(CashShortageTest, CapitalisedStreetsAreNoAssetsAndKeepTheirOwner) {
  Short(-100, 1000, 0);
  gs.capitalised[1] = 1;
  CashShortage();
  EXPECT_TRUE(host.Drew("Assets : $ 0"));
  EXPECT_TRUE(gs.isOut[1]);
  EXPECT_EQ(gs.owner[1], 1);
}

// Assets are 20 * (1 + 2 * 2) = 100 for square 2 and 20 * (1 + 2 * 9 + 5 * 4) = 780 for square 3,
// 880 together. Against a loan of 1000 and cash of -50 that leaves a limit of -170, so the player
// must go out.
TEST_F(CashShortageTest, BankruptcyFreesTheStreetsButLeavesTheirFigures) {
  Short(-50, 0, 1000);
  gs.position[1] = 6;
  gs.owner[2] = 1;
  gs.flats[2] = 2;
  gs.owner[3] = 1;
  gs.hotels[3] = 4;
  gs.flats[3] = 9;
  gs.owner[4] = 2;
  for (std::uint8_t s = 2; s <= 4; ++s) DrawSquareBuildings(s);
  // The token is drawn at the current square, which has to agree with the player's position 6 for
  // the later check of where it is erased.
  gs.currentSquare = 6;
  SelectPanel(1);
  DrawPlayerMark(14);
  SelectPanel(2);
  DrawPlayerLine(14, 2);
  ASSERT_EQ(PixelAt(kPanel2X + 81, kPanel2Y + 1), 4);  // red: negative cash
  // Copies the 34 by 10 pixels of a strip that hold the building figures, so that the picture
  // before and after can be compared whole.
  auto figure = [](int s) {
    std::vector<int> pixels;
    for (int y = gs.squareY[s] + 11; y <= gs.squareY[s] + 20; ++y) {
      for (int x = gs.squareX[s] + 16; x <= gs.squareX[s] + 49; ++x) pixels.push_back(PixelAt(x, y));
    }
    return pixels;
  };
  const auto flatsBefore = figure(2), hotelsBefore = figure(3);
  ASSERT_NE(std::count(flatsBefore.begin(), flatsBefore.end(), 14), 0) << "F:2 is drawn";
  ASSERT_NE(std::count(hotelsBefore.begin(), hotelsBefore.end(), 14), 0) << "H:4 is drawn";
  // Counts the pixels of one colour in the 8 by 8 cell of a strip's owner mark. A count of 64
  // means the cell is filled with that colour and no trace of the mark is left.
  auto ownerMarkPixels = [](int s, int colour) {
    int n = 0;
    for (int y = gs.squareY[s] + 11; y < gs.squareY[s] + 19; ++y) {
      for (int x = gs.squareX[s] + 2; x < gs.squareX[s] + 10; ++x) n += PixelAt(x, y) == colour;
    }
    return n;
  };
  ASSERT_NE(ownerMarkPixels(2, 14), 0);
  // The marks drawn while setting up must not be taken for those of the bankruptcy.
  host.ClearTextLog();

  CashShortage();

  EXPECT_TRUE(gs.isOut[1]);
  EXPECT_EQ(gs.playersLeft, 1);
  EXPECT_EQ(gs.owner[2], 0);
  EXPECT_EQ(gs.owner[3], 0);
  EXPECT_EQ(gs.owner[4], 2);
  EXPECT_EQ(gs.flats[2], 2);
  EXPECT_EQ(gs.hotels[3], 4);
  EXPECT_EQ(figure(2), flatsBefore);
  EXPECT_EQ(figure(3), hotelsBefore);
  EXPECT_EQ(ownerMarkPixels(2, 1), 64);
  EXPECT_EQ(ownerMarkPixels(3, 1), 64);
  EXPECT_NE(ownerMarkPixels(4, 14), 0) << "the other player's street keeps its mark";
  EXPECT_EQ(gs.cash[1], -50);
  EXPECT_EQ(gs.loan[1], 1000);
  EXPECT_TRUE(host.Drew("Assets : $ 880"));
  EXPECT_EQ(gs.currentSquare, 6);
  for (const char* line : {"P1", "Has no cash", "And is OUT !!"}) EXPECT_TRUE(host.Drew(line)) << line;
  // Owner marks hidden in blue on the strips, the token taken off in blue; nothing is drawn on square 4.
  std::vector<std::pair<int, int>> blueMarks;
  for (const DrawnText& t : host.TextLog()) {
    if (t.text == std::string(1, '\1')) {
      EXPECT_EQ(t.color, 1);
      blueMarks.emplace_back(t.x, t.y);
    }
  }
  const std::vector<std::pair<int, int>> expected = {{gs.squareX[2] + 2, gs.squareY[2] + 11},
                                                     {gs.squareX[3] + 2, gs.squareY[3] + 11},
                                                     {gs.squareX[6] + 2, gs.squareY[6] + 23}};
  EXPECT_EQ(blueMarks, expected);
  // The status line is covered in green, the red amount area too.
  for (const int x : {1, 40, 81, 140, 144}) EXPECT_EQ(PixelAt(kPanel2X + x, kPanel2Y + 1), 2) << x;
  // The clock is read from zero, so this also shows that the setup above took no time.
  EXPECT_EQ(host.Now(), 4000u + 5000u);
  // What comes next (the next turn's prompts, the closing prompt) is drawn in yellow again.
  WriteLine(1, "next");
  EXPECT_EQ(host.TextLog().back().color, 14);
}

// The mark of player 1 is the character with code 1, for the token as for owned streets. With no
// street and position 0, none may be drawn.
TEST_F(CashShortageTest, APlayerOffTheBoardHasNoTokenToErase) {
  Short(-1, 0, 0);
  host.ClearTextLog();
  CashShortage();
  for (const DrawnText& t : host.TextLog()) EXPECT_NE(t.text, std::string(1, '\1'));
}

}  // namespace
