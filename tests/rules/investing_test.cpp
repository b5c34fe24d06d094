/*
 * Checks what OwnSquare offers a player who stands on a street of their own: other streets of the
 * block, flats and hotels on a whole block, or capitalising the square. LandOnOwn sets the four
 * owners, prepares the panel and clears the text log; Invest builds on it and queues the answers
 * before OwnSquare reads them. Which questions come up depends on the owners, on the capitalised
 * squares and on how the hotels compare with capLevel.
 */
#include "rules/investing.h"

#include <gtest/gtest.h>

#include <array>

#include "screen/panels.h"
#include "screen/prompts.h"
#include "support/game_test.h"

namespace {

class InvestingTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    StartGame(4, 2, 1000);
  }
  // Player 1 stands on its own square; the block's owners as given.
  void LandOnOwn(std::uint8_t square, std::array<std::uint8_t, 4> owners) {
    // Squares count from 1, hence the - 1 before dividing. Square 6 gives 4 x (5 / 4) + 1 = 5, and
    // square 4 gives 1.
    const int first = 4 * ((square - 1) / 4) + 1;
    for (int i = 0; i < 4; ++i) gs.owner[first + i] = owners[i];
    gs.currentPlayer = 1;
    gs.currentSquare = square;
    SelectPanel(6);
    ClearPanel();
    WriteLine(1, gs.streetName[square].str());
    // Keeps the street name written above out of the text checks.
    host.ClearTextLog();
  }
  // Invests the amount typed on a whole block of player 1, declining to capitalise when asked.
  void Invest(std::uint8_t square, const std::string& amount) {
    // A square holds at most 99 hotels, so at this level the capitalising question comes up for a
    // full square alone. The "n" is queued for just that case, as a spare one would be taken as
    // the answer to the investing question.
    gs.capLevel = 99;
    LandOnOwn(square, {1, 1, 1, 1});
    host.TypeKeys(std::string(gs.hotels[square] >= gs.capLevel ? "n" : "") + "y" + amount + "\r");
    OwnSquare();
  }
};

TEST_F(InvestingTest, FlatsGoRoundTheBlockFromItsLastSquare) {
  struct Case {
    const char* amount;
    std::array<int, 4> flats;
    Money charged;
  };
  // A flat costs 40 here, and the flats go to square 4, then 1, 2, 3 and round again. 1000 buys
  // 25: six rounds of four and one more on square 4. With nine flats as the most a square takes,
  // 99999 is charged for 36 and the rest is kept.
  const Case cases[] = {{"39", {0, 0, 0, 0}, 0},
                        {"40", {0, 0, 0, 1}, 40},
                        {"80", {1, 0, 0, 1}, 80},
                        {"1000", {6, 6, 6, 7}, 1000},
                        {"99999", {9, 9, 9, 9}, 36 * 40}};
  for (const Case& c : cases) {
    for (int s = 1; s <= 4; ++s) gs.flats[s] = 0;
    gs.cash[1] = 5000;
    Invest(2, c.amount);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(gs.flats[1 + i], c.flats[i]) << c.amount << " square " << i + 1;
    EXPECT_EQ(gs.cash[1], 5000 - c.charged) << c.amount;
  }
  EXPECT_TRUE(host.Drew("You own all the block"));
  EXPECT_TRUE(host.Drew("How Much ?"));
}

TEST_F(InvestingTest, HotelsNeedMoreThanTheirPriceAndRoomOnTheBlock) {
  struct Case {
    const char* amount;
    std::array<int, 4> hotelsBefore;
    int placed;
  };
  // A hotel costs 100, and the amount must be higher than that: 100 places none, 101 places one.
  // In the third case 1000 would pay for more, but 99, 99, 99 and 97 leave room for two, so 200 is
  // charged.
  const Case cases[] = {{"100", {0, 0, 0, 0}, 0},
                        {"101", {0, 0, 0, 0}, 1},
                        {"1000", {99, 99, 99, 97}, 2},
                        {"100000", {99, 99, 99, 99}, 0}};
  for (const Case& c : cases) {
    int before = 0;
    for (int i = 0; i < 4; ++i) {
      // With nine flats on each square the block takes no more of them, and the money goes into
      // hotels.
      gs.flats[1 + i] = 9;
      gs.hotels[1 + i] = static_cast<std::uint8_t>(c.hotelsBefore[i]);
      before += c.hotelsBefore[i];
    }
    gs.cash[1] = 100000;
    Invest(1, c.amount);
    const int after = gs.hotels[1] + gs.hotels[2] + gs.hotels[3] + gs.hotels[4];
    EXPECT_EQ(after - before, c.placed) << c.amount;
    EXPECT_EQ(gs.cash[1], 100000 - 100 * c.placed) << c.amount;
  }
  EXPECT_EQ(gs.hotels[4], 99);
}

TEST_F(InvestingTest, HotelPlacingStopsWhenNoSquareCanTakeOne) {
  // Square 3 is capitalised with 10 hotels: the room counts only live hotels (3 x 95), more than fits.
  for (int s = 1; s <= 4; ++s) {
    gs.flats[s] = 9;
    gs.hotels[s] = 95;
  }
  // The room comes to 4 x 99 - 3 x 95 = 111, but the squares can take just 3 x 4 + 89 = 101.
  // Placing by the room alone would leave 10 hotels without a square.
  gs.capitalised[3] = 1;
  gs.hotels[3] = 10;
  gs.cash[1] = 100000;
  Invest(1, "100000");
  EXPECT_EQ(gs.hotels[1], 99);
  EXPECT_EQ(gs.hotels[2], 99);
  EXPECT_EQ(gs.hotels[3], 99);
  EXPECT_EQ(gs.hotels[4], 99);
  EXPECT_EQ(gs.cash[1], 100000 - (3 * 4 + 89) * 100) << "each hotel placed is charged, nothing more";
}

TEST_F(InvestingTest, BuildingsArePricedFromTheBlocksFirstSquare) {
  gs.baseValue[5] = 30;
  gs.baseValue[8] = 90;
  gs.cash[1] = 1000;
  // A flat costs twice the 30 of square 5, not twice the 90 of square 8. So 120 buys two, the
  // first on square 8 and the next round on square 5.
  Invest(8, "120");
  EXPECT_EQ(gs.flats[8], 1);
  EXPECT_EQ(gs.flats[5], 1);
  EXPECT_EQ(gs.cash[1], 1000 - 120);
}

TEST_F(InvestingTest, OffersTheBlocksStreetsAndTheChoiceMustBeMade) {
  struct Case {
    const char* what;
    std::array<std::uint8_t, 4> owners;
    const char* keys;
    std::uint8_t bought;
    std::uint8_t seller;
    bool selectLine;
  };
  // Keys that match no offered line are passed over: with one street on offer "0", "x" and "2" do
  // nothing and "1" buys it. The digit counts the streets offered, not the squares: in the last
  // case squares 2 and 4 are offered, so "2" means square 4.
  const Case cases[] = {
      {"one unowned street among another's, no Select line", {1, 0, 2, 2}, "0x21", 2, 0, false},
      {"two of another's when owning two", {1, 1, 2, 3}, "2", 4, 3, true},
      {"the unowned streets first", {1, 0, 3, 0}, "92", 4, 0, true},
  };
  for (const Case& c : cases) {
    for (int p = 1; p <= 4; ++p) gs.cash[p] = 1000;
    // Puts the value of square 4 at 20 + 9 x 40 = 380, the sum expected by its seller.
    gs.flats[4] = 9;
    LandOnOwn(1, c.owners);
    host.TypeKeys(c.keys);
    OwnSquare();
    EXPECT_EQ(host.KeysLeft(), 0u) << c.what;
    EXPECT_EQ(gs.owner[c.bought], 1) << c.what;
    EXPECT_TRUE(host.Drew("You may buy :-")) << c.what;
    EXPECT_EQ(host.Drew("  Select"), c.selectLine) << c.what;
    EXPECT_EQ(gs.cash[1], 1000 - gs.baseValue[c.bought]) << c.what;
    if (c.seller != 0) {
      EXPECT_EQ(gs.cash[c.seller], 1000 + 380) << "the seller gets the value with the flats";
    }
  }
}

TEST_F(InvestingTest, NothingOfferedWhenOthersHoldTheRestOfTheBlock) {
  // No street is free and the player holds just one, so the streets of others are not offered,
  // unlike the case above with two held.
  LandOnOwn(1, {1, 2, 3, 2});
  const auto start = host.Now();
  OwnSquare();
  EXPECT_TRUE(host.Drew("Owner: P1"));
  EXPECT_FALSE(host.Drew("You may buy :-"));
  EXPECT_EQ(host.Now() - start, 2000u);
  EXPECT_EQ(gs.textLineY, 0);
}

TEST_F(InvestingTest, CapitalisingLeviesTheOthersStillInAndWipesTheSquare) {
  gs.capLevel = 2;
  gs.hotels[6] = 2;
  gs.isOut[3] = 1;
  for (int s = 5; s <= 8; ++s) gs.owner[s] = 1;
  gs.capitalised[7] = 1;
  gs.owner[7] = 2;
  // Square 7 belongs to player 2, but as a capitalised square it does not break up the block.
  LandOnOwn(6, {1, 1, 2, 1});
  gs.capitalised[7] = 1;
  host.TypeKeys("y");
  OwnSquare();
  // 25 x 11 = 275 from players 2 and 4 each, so player 1 ends with 1550.
  const Money levy = 25 * (1 + 5 * 2);
  EXPECT_EQ(gs.capitalised[6], 1);
  EXPECT_EQ(gs.cash[1], 1000 + 2 * levy);
  EXPECT_EQ(gs.cash[2], 1000 - levy);
  EXPECT_EQ(gs.cash[3], 1000) << "a player out pays nothing";
  EXPECT_EQ(gs.cash[4], 1000 - levy);
  // Charging the others must not leave one of them as the current player.
  EXPECT_EQ(gs.currentPlayer, 1);
  EXPECT_EQ(gs.owner[6], 1);
  EXPECT_EQ(gs.hotels[6], 2);
  // Samples nine points, three across and three down, to see that the square is blank.
  for (int x = 0; x <= 62; x += 31) {
    for (int y = 0; y <= 32; y += 16)
      EXPECT_EQ(PixelAt(gs.squareX[6] + x, gs.squareY[6] + y), 0) << x << "," << y;
  }
}

TEST_F(InvestingTest, CapitalisingIsAskedOnlyFromTheCapLevelAndMayBeDeclined) {
  struct Case {
    std::uint8_t capLevel, hotels;
    bool asked;
  };
  // The question comes when the hotels reach the level, equality included, so level 0 needs no
  // hotels.
  const Case cases[] = {{0, 0, true}, {3, 2, false}, {3, 3, true}};
  for (const Case& c : cases) {
    gs.capLevel = c.capLevel;
    gs.hotels[1] = c.hotels;
    LandOnOwn(1, {1, 1, 1, 1});
    // The first "n" declines capitalising and the second declines investing; below the level just
    // the second is asked for.
    host.TypeKeys(c.asked ? "nn" : "n");
    OwnSquare();
    EXPECT_EQ(host.Drew("Capitalising ?"), c.asked) << int{c.capLevel} << " " << int{c.hotels};
    EXPECT_TRUE(host.Drew("Investing ?"));
    EXPECT_EQ(gs.capitalised[1], 0);
    EXPECT_EQ(host.KeysLeft(), 0u);
  }
}

TEST_F(InvestingTest, BlockWithItsOtherStreetsCapitalisedIsWhole) {
  gs.capLevel = 0;
  // Squares 6 to 8 have other owners, yet once capitalised they do not count against the block, so
  // player 1 is treated as holding it whole.
  for (int s = 6; s <= 8; ++s) gs.capitalised[s] = 1;
  LandOnOwn(5, {1, 2, 3, 4});
  host.TypeKeys(
      "n"
      "n");
  OwnSquare();
  EXPECT_TRUE(host.Drew("Capitalising ?"));
  EXPECT_FALSE(host.Drew("You may buy :-"));
}

}  // namespace
