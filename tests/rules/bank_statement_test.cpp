/*
 * Runs BankStatement on a chosen loan and cash with the answers typed beforehand, then compares
 * the game state, the drawn texts and the clock with the expected outcome. Owe prepares the
 * player, and the loops clear the text log before each run so that an earlier case's texts cannot
 * satisfy a check.
 */
#include "rules/bank_statement.h"

#include <algorithm>
#include <limits>
#include <string>

#include "support/game_test.h"

namespace {

constexpr int kPanel3X = 327, kPanel3Y = 106;

class BankStatementTest : public GameTest {
 protected:
  void Owe(Money loan, Money cash) {
    StartGame(2, 1);
    gs.currentPlayer = 1;
    gs.loan[1] = loan;
    gs.cash[1] = cash;
  }
  // Counts whole-text matches, which shows how often a question was repeated.
  int CountDrawn(const std::string& text) const {
    return static_cast<int>(std::count_if(host.TextLog().begin(), host.TextLog().end(),
                                          [&](const DrawnText& t) { return t.text == text; }));
  }
};

TEST_F(BankStatementTest, InterestIsATwentiethALittleShortOnEveryLoan) {
  constexpr Money kLargest = std::numeric_limits<Money>::max();
  struct Case {
    Money loan, interest;
  };
  // The figures follow (loan - 1) / 20 in whole numbers, so the cases sit on both sides of a step:
  // 40 gives 1 and 41 gives 2. The largest loans show that the sum does not overflow.
  const Case cases[] = {{1, 0},
                        {19, 0},
                        {20, 0},
                        {21, 1},
                        {40, 1},
                        {41, 2},
                        {100, 4},
                        {101, 5},
                        {kLargest - 19, 107374181},
                        {kLargest, 107374182}};
  for (const Case& c : cases) {
    Owe(c.loan, kLargest);
    host.ClearTextLog();
    host.TypeKeys("n");
    BankStatement();
    EXPECT_EQ(gs.cash[1], kLargest - c.interest) << c.loan;
    EXPECT_EQ(gs.loan[1], c.loan);
    EXPECT_TRUE(host.Drew("Bank Interest: $ " + std::to_string(c.interest))) << c.loan;
    EXPECT_TRUE(host.Drew("Bank Loan: $ " + std::to_string(c.loan))) << c.loan;
    EXPECT_EQ(host.KeysLeft(), 0u);
  }
}

TEST_F(BankStatementTest, ShowsTheStatementAndAsksToPayBack) {
  Owe(100, 500);
  host.TypeKeys("n");
  BankStatement();
  const char* lines[] = {"Bank Statement", "==============", "Bank Interest: $ 4", "Bank Loan: $ 100",
                         "Pay some back ?"};
  int y = kPanel3Y;
  for (const char* line : lines) {
    const auto& log = host.TextLog();
    const auto drawn =
        std::find_if(log.begin(), log.end(), [&](const DrawnText& t) { return t.text == line; });
    ASSERT_NE(drawn, log.end()) << line;
    // The heading and its underline, at y 106 and 116, start at x 347; the lines from y 126 on
    // start at 328.
    EXPECT_EQ(drawn->x, kPanel3X + (y < kPanel3Y + 20 ? 20 : 1)) << line;
    EXPECT_EQ(drawn->y, y) << line;
    y += 10;
  }
  EXPECT_EQ(gs.cash[1], 496);
  EXPECT_EQ(gs.textLineY, 0);
}

// An amount above the cash is asked for again, while one above the loan is cut down to it: 600
// exceeds 496 and is refused, then 300 pays only 100 and leaves 396. Enter alone pays nothing.
TEST_F(BankStatementTest, PaysBackAtMostTheCashAndTheLoan) {
  struct Case {
    const char* keys;
    Money loan, cash;
    int asked;
  };
  // Loan 100 and cash 500: 4 interest leaves 496.
  const Case cases[] = {
      {"y600\r300\r", 0, 396, 2}, {"y496\r", 0, 396, 1}, {"y60\r", 40, 436, 1}, {"y\r", 100, 496, 1}};
  for (const Case& c : cases) {
    Owe(100, 500);
    host.ClearTextLog();
    host.TypeKeys(c.keys);
    BankStatement();
    EXPECT_EQ(gs.loan[1], c.loan) << c.keys;
    EXPECT_EQ(gs.cash[1], c.cash) << c.keys;
    EXPECT_EQ(CountDrawn("How much ?"), c.asked) << c.keys;
    EXPECT_EQ(host.KeysLeft(), 0u) << c.keys;
  }
}

TEST_F(BankStatementTest, NoQuestionWhenTheInterestLeavesNoCash) {
  // The interest of 4 is charged even when it overdraws the player: cash 3 ends at -1 and cash 4
  // at 0. No key is typed, as the statement then just stays for 2000 ms.
  for (const Money cash : {Money{3}, Money{4}}) {
    Owe(100, cash);
    host.ClearTextLog();
    const auto start = host.Now();
    BankStatement();
    EXPECT_EQ(gs.cash[1], cash - 4);
    EXPECT_FALSE(host.Drew("Pay some back ?"));
    EXPECT_EQ(host.Now() - start, 2000u);
  }
}

}  // namespace
