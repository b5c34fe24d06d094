// Debts at the edges of 32-bit money, as a loaded file or a manual setup can make them: a player with no
// street to sell is never offered a loan, since refusing it would ask for a sale that cannot be made.
#include <limits>
#include <string>

#include "rules/cash_shortage.h"
#include "support/game_test.h"

namespace {

using CashShortageLimitsTest = GameTest;

constexpr Money kMin = std::numeric_limits<Money>::min();
constexpr Money kMax = std::numeric_limits<Money>::max();

TEST_F(CashShortageLimitsTest, NoStreetsMeansNoLoanWhateverTheSums) {
  struct Case {
    Money cash, loan;
  };
  // Each limit comes out positive only through a negative loan or a wrap.
  const Case cases[] = {{-100, -5000}, {kMin, 0}, {-100, kMax}, {kMin, kMin}};
  for (const Case& c : cases) {
    StartGame(2, 2);
    gs.currentPlayer = 1;
    gs.cash[1] = c.cash;
    gs.loan[1] = c.loan;
    host.ClearTextLog();
    const std::string at = std::to_string(c.cash) + "/" + std::to_string(c.loan);
    EXPECT_NO_THROW(CashShortage()) << at << ": no question is asked";
    EXPECT_NE(gs.isOut[1], 0) << at;
    EXPECT_FALSE(host.Drew("Interested ?")) << at;
    EXPECT_EQ(gs.playersLeft, 1) << at;
    gs.isOut[1] = 0;
  }
}

}  // namespace
