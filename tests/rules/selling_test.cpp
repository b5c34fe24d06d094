#include "rules/selling.h"

#include <algorithm>
#include <string>

#include "rules/board.h"
#include "screen/panels.h"
#include "support/game_test.h"

namespace {

constexpr int kPanel3X = 327, kPanel3Y = 106;

class SellingTest : public GameTest {
 protected:
  int CountDrawn(const std::string& text) const {
    return static_cast<int>(std::count_if(host.TextLog().begin(), host.TextLog().end(),
                                          [&](const DrawnText& t) { return t.text == text; }));
  }
};

TEST_F(SellingTest, ChooseBlockTakesOnlyTheSixteenLettersOnAnyBoard) {
  StartGame(2, 1);
  struct Case {
    const char* keys;
    int blockFirst;
  };
  for (const Case& c : {Case{"A", 1}, Case{"c", 9}, Case{"Q@`q0 \rp", 61}, Case{"zZP", 61}}) {
    host.TypeKeys(c.keys);
    gs.textLineY = 20;
    ChooseBlock(Question::sellBlock);
    EXPECT_EQ(gs.blockFirst, c.blockFirst) << c.keys;
    EXPECT_EQ(host.KeysLeft(), 0u) << c.keys;
    EXPECT_EQ(gs.textLineY, 30);
  }
  EXPECT_EQ(host.TextLog().back().text, "  Name It");
  EXPECT_EQ(host.TextLog().back().y, kPanel3Y + 20);
}

TEST_F(SellingTest, ChooseStreetListsTheBlockAndIgnoresOtherKeys) {
  StartGame(2, 2);
  gs.blockFirst = 5;
  ListBlockSquares();
  gs.textLineY = 40;
  host.TypeKeys("05x\r3");
  ChooseStreet(Question::sellStreet);
  EXPECT_EQ(gs.inputNumber, 3);
  EXPECT_EQ(host.KeysLeft(), 0u);
  const auto& log = host.TextLog();
  ASSERT_GE(log.size(), 5u);
  for (int k = 1; k <= 4; ++k) {
    const DrawnText& line = log[log.size() - 6 + static_cast<std::size_t>(k)];
    EXPECT_EQ(line.text, std::to_string(k) + "." + gs.streetName[4 + k].str());
    EXPECT_EQ(line.x, kPanel3X + 1);
    EXPECT_EQ(line.y, kPanel3Y + 10 * (k - 1));
  }
  EXPECT_EQ(log.back().text, "Select");
  EXPECT_EQ(log.back().y, kPanel3Y + 45);
}

TEST_F(SellingTest, SaleKeepsTheBuildingsAndPaysTheirValue) {
  struct Case {
    Money base;
    int flats, hotels;
    Money proceeds;
  };
  for (const Case& c : {Case{20, 9, 3, 680}, Case{95, 9, 80, 95 * 419}}) {
    StartGame(2, 2, -1000);
    gs.currentPlayer = 1;
    gs.owner[1] = 1;
    gs.baseValue[1] = c.base;
    gs.flats[1] = static_cast<std::uint8_t>(c.flats);
    gs.hotels[1] = static_cast<std::uint8_t>(c.hotels);
    host.TypeKeys("a1");
    SellStreet();
    EXPECT_EQ(gs.unitCost, c.proceeds);
    EXPECT_EQ(gs.cash[1], -1000 + c.proceeds);
    EXPECT_EQ(gs.owner[1], 0);
    EXPECT_EQ(gs.flats[1], c.flats);
    EXPECT_EQ(gs.hotels[1], c.hotels);
    EXPECT_EQ(host.TextLog().back().text, "H:" + std::to_string(c.hotels));
  }
}

TEST_F(SellingTest, RefusesBlocksAndStreetsThatAreNotTheSellersOnTheBoard) {
  StartGame(2, 2);
  gs.currentPlayer = 1;
  gs.owner[2] = 1;  // block A: the seller's, capitalised
  gs.capitalised[2] = 1;
  gs.owner[3] = 2;
  gs.owner[5] = 1;  // block B: a capitalised street of the seller, one of the other player, one to sell
  gs.capitalised[5] = 1;
  gs.owner[6] = 2;
  gs.owner[7] = 1;
  // Block A has nothing to sell, C is empty, then in B the other player's street and the capitalised one.
  host.TypeKeys(
      "a"
      "c"
      "b"
      "2"
      "1"
      "3");
  SellStreet();
  EXPECT_EQ(CountDrawn("  Name It"), 3);
  EXPECT_EQ(CountDrawn("Select"), 3);
  EXPECT_EQ(gs.owner[7], 0);
  EXPECT_EQ(gs.owner[2], 1);
  EXPECT_EQ(gs.owner[5], 1);
  EXPECT_EQ(gs.owner[6], 2);
  EXPECT_EQ(gs.cash[1], 10000 + gs.baseValue[7]);
  EXPECT_EQ(gs.cash[2], 10000);
}

// A saved game may give owners to squares beyond the board; the board does not show them, so they are not
// sold, and the sale takes the street on the board.
TEST_F(SellingTest, StreetsBeyondTheBoardAreNotSold) {
  StartGame(2, 2, -100);
  gs.currentPlayer = 1;
  gs.owner[9] = 1;  // block C, beyond a board of two blocks
  gs.owner[12] = 1;
  gs.owner[4] = 1;
  host.TypeKeys(
      "c"
      "a"
      "4");
  SellStreet();
  EXPECT_EQ(CountDrawn("  Name It"), 2);
  EXPECT_EQ(gs.owner[9], 1);
  EXPECT_EQ(gs.owner[12], 1);
  EXPECT_EQ(gs.owner[4], 0);
  EXPECT_EQ(gs.cash[1], -100 + gs.baseValue[4]);
  EXPECT_EQ(Assets(1), 0);
}

}  // namespace
