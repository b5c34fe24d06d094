/*
 * Checks the board's arithmetic: which squares make up a block, what a player's streets are worth,
 * how much he may borrow, and the building room, prices and rent.
 */
#include "rules/board.h"

#include <gtest/gtest.h>

#include <limits>

#include "support/game_test.h"

namespace {

TEST(BoardTest, BlocksAndTheirSquares) {
  struct Case {
    int square, block, first, last;
    Money startingValue;
  };
  const Case cases[] = {{1, 0, 1, 4, 20}, {4, 0, 1, 4, 20}, {5, 1, 5, 8, 25}, {64, 15, 61, 64, 95}};
  for (const Case& c : cases) {
    EXPECT_EQ(BlockOf(c.square), c.block) << c.square;
    EXPECT_EQ(FirstSquareOf(c.block), c.first) << c.square;
    EXPECT_EQ(LastSquareOf(c.block), c.last) << c.square;
    EXPECT_EQ(StartingBaseValue(c.square), c.startingValue) << c.square;
  }
}

using BoardStateTest = GameTest;

TEST_F(BoardStateTest, AssetsCountOnlyTheLiveStreetsOfTheBoardAndTheLoanLimitWraps) {
  StartGame(2, 2);
  gs.owner[1] = gs.owner[2] = gs.owner[3] = 1;
  gs.flats[1] = 1;        // 20 * 3
  gs.capitalised[2] = 1;  // off the board
  gs.owner[9] = 1;        // beyond this board's eight squares
  gs.owner[5] = 2;
  // A street counts its base value times 1 + 2 per flat: square 1 gives 20 * 3 = 60 and the bare
  // square 3 gives 20.
  EXPECT_EQ(Assets(1), 60 + 20);
  EXPECT_EQ(Assets(2), 25);
  gs.cash[1] = -30, gs.loan[1] = 10;
  // Assets plus cash less loan: 80 - 30 - 10 = 40.
  EXPECT_EQ(LoanLimit(1), 40);
  gs.cash[1] = std::numeric_limits<Money>::max(), gs.loan[1] = 0;
  EXPECT_EQ(LoanLimit(1), std::numeric_limits<Money>::min() + 79);
}

TEST_F(BoardStateTest, RoomForBuildingsOnABlock) {
  StartGame(2, 2);
  EXPECT_EQ(FlatRoomIn(0), 4 * kMaxFlats);
  for (int s = 1; s <= 4; ++s) gs.flats[s] = kMaxFlats;
  gs.hotels[1] = 90;
  gs.hotels[2] = 5;
  gs.capitalised[2] = 1;  // its hotels count no more
  EXPECT_EQ(FlatRoomIn(0), 0);
  // The capitalised square 2 still offers its full room; only its 5 hotels are left out, so 90
  // alone is taken off.
  EXPECT_EQ(HotelRoomIn(0), 4 * kMaxHotels - 90);
  EXPECT_EQ(FlatPrice(1), 40);
  EXPECT_EQ(HotelPrice(5), 125);
  EXPECT_EQ(RentOn(1), 20 * (1 + 2 * 9 + 5 * 90) / 4);
}

}  // namespace
