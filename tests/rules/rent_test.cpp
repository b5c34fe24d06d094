/*
 * Checks the value of a square and the rent drawn from it. SquareValue reads the base value and
 * buildings from gs; Rent takes a quarter of that value from the current player and gives it to
 * the owner of the current square.
 */
#include "rules/rent.h"

#include <gtest/gtest.h>

#include "rules/board.h"
#include "screen/panels.h"
#include "support/game_test.h"

namespace {

using RentTest = GameTest;

TEST_F(RentTest, SquareValueGrowsWithFlatsAndHotels) {
  struct Case {
    Money base;
    std::uint8_t flats, hotels;
    Money value;
  };
  // Each flat adds twice the base and each hotel five times: 20 with 9 flats and 4 hotels is 20 *
  // (1 + 18 + 20) = 780. The last case wraps at 32 bits: 6000000000 - 4294967296 = 1705032704.
  const Case cases[] = {{20, 0, 0, 20},        {20, 3, 0, 140},           {20, 9, 4, 780},
                        {95, 9, 99, 95 * 514}, {95, 255, 255, 95 * 1786}, {2000000000, 1, 0, 1705032704}};
  for (const Case& c : cases) {
    gs.baseValue[7] = c.base;
    gs.flats[7] = c.flats;
    gs.hotels[7] = c.hotels;
    EXPECT_EQ(SquareValue(7), c.value) << c.base << " " << int{c.flats} << " " << int{c.hotels};
  }
}

TEST_F(RentTest, RentIsAQuarterPaidInFullAndTheOwnersLineShowsIt) {
  struct Case {
    std::uint8_t square, flats, hotels;
    Money payerCash, rent;
  };
  // Square 5 has base value 25: rent 6, the remainder dropped. Base 20 with 9 flats and 1 hotel: 480, 120.
  const Case cases[] = {{5, 0, 0, 1000, 6}, {1, 9, 1, 10, 120}};
  for (const Case& c : cases) {
    StartGame(2, 2);
    gs.owner[c.square] = 2;
    gs.flats[c.square] = c.flats;
    gs.hotels[c.square] = c.hotels;
    // The second payer holds 10 and owes 120, so cash goes down to -110.
    gs.cash[1] = c.payerCash;
    gs.currentPlayer = 1;
    gs.currentSquare = c.square;
    SelectPanel(6);
    gs.textLineY = 10;
    host.ClearTextLog();
    const auto start = host.Now();
    Rent();
    EXPECT_TRUE(host.Drew("Rental $" + std::to_string(c.rent)));
    EXPECT_EQ(host.Now() - start, 2000u);
    EXPECT_EQ(gs.cash[1], c.payerCash - c.rent);
    EXPECT_EQ(gs.cash[2], 10000 + c.rent);
    EXPECT_EQ(gs.currentPlayer, 1);
    EXPECT_EQ(gs.textLineY, 0);
    EXPECT_TRUE(host.Drew("   " + std::to_string(10000 + c.rent))) << "owner's line";
  }
}

}  // namespace
