/*
 * Puts player 1 on an unowned square with a given amount of cash, runs LandOnUnowned and checks
 * the deed, the owner and the cash left. An offer is made only when the cash exceeds the price;
 * otherwise a message is shown for two seconds and no key is read.
 */
#include "rules/buying.h"

#include <gtest/gtest.h>

#include "screen/panels.h"
#include "screen/prompts.h"
#include "support/game_test.h"

namespace {

class BuyingTest : public GameTest {
 protected:
  // Player 1 has just walked onto the square, whose name stands in the title deed panel.
  void LandOn(std::uint8_t square, Money cash) {
    gs.cash[1] = cash;
    gs.currentPlayer = 1;
    gs.currentSquare = square;
    SelectPanel(6);
    ClearPanel();
    WriteLine(1, gs.streetName[square].str());
    // Leaves only the texts of LandOnUnowned itself for the checks.
    host.ClearTextLog();
  }
};

TEST_F(BuyingTest, TitleDeedShowsTheFiguresAndYesBuysWithTheBuildingsOnTheStreet) {
  StartGame(2, 16);
  gs.flats[2] = 9;
  gs.hotels[2] = 2;
  LandOn(2, 1000);
  host.TypeKeys("y");
  LandOnUnowned();
  EXPECT_TRUE(host.Drew("Value $ 20"));
  EXPECT_TRUE(host.Drew("Hotels  $ 100"));
  EXPECT_TRUE(host.Drew("Flats $ 40"));
  // The land and its buildings together: 20 + 2 * 100 + 9 * 40 = 580.
  EXPECT_TRUE(host.Drew("Cost : $ 580"));
  EXPECT_TRUE(host.Drew("Buying ?"));
  EXPECT_EQ(gs.unitCost, 580);
  EXPECT_EQ(gs.owner[2], 1);
  EXPECT_EQ(gs.cash[1], 420);
  EXPECT_EQ(gs.flats[2], 9);
  EXPECT_EQ(gs.hotels[2], 2);
  EXPECT_EQ(gs.textLineY, 0);

  // The last block's street with 9 flats and 99 hotels: a price beyond 16 bits, charged in full.
  gs.flats[64] = 9;
  gs.hotels[64] = 99;
  LandOn(64, 100000);
  host.TypeKeys("Y");
  LandOnUnowned();
  EXPECT_TRUE(host.Drew("Cost : $ 48830"));
  EXPECT_EQ(gs.cash[1], 100000 - 48830);
}

TEST_F(BuyingTest, AnyOtherKeyDeclines) {
  StartGame(2, 1);
  // Only y or Y buys; Escape, Enter and the 0 that begins an extended key decline too. The square
  // stays unowned, so each key can be tried on it.
  const std::uint8_t keys[] = {'n', 'N', 27, 13, 0};
  for (const std::uint8_t key : keys) {
    LandOn(3, 1000);
    host.TypeKey(key);
    LandOnUnowned();
    EXPECT_EQ(gs.owner[3], 0) << int{key};
    EXPECT_EQ(gs.cash[1], 1000) << int{key};
  }
}

TEST_F(BuyingTest, CashNotAboveThePriceIsNotEnough) {
  StartGame(2, 1);
  // Square 3 costs 20, so the first case is the exact price, which is still refused.
  for (const Money cash : {20, 0, -50}) {
    LandOn(3, cash);
    const auto start = host.Now();
    LandOnUnowned();
    EXPECT_TRUE(host.Drew("Not Enough"));
    EXPECT_TRUE(host.Drew("Funds to Buy"));
    EXPECT_FALSE(host.Drew("Buying ?"));
    EXPECT_EQ(host.Now() - start, 2000u);
    EXPECT_EQ(gs.owner[3], 0);
    EXPECT_EQ(gs.cash[1], cash);
  }
  LandOn(3, 21);
  host.TypeKeys("y");
  LandOnUnowned();
  EXPECT_EQ(gs.cash[1], 1) << "one more than the price buys";
}

}  // namespace
