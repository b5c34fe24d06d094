/*
 * Charges the current player interest, then offers to take part of the loan back out of the cash
 * that is left. The prompts leave their results in the game state, as answerYes and inputNumber,
 * which are read straight after each question.
 */
#include "rules/bank_statement.h"

#include <string>

#include "data/game_state.h"
#include "rules/board.h"
#include "screen/graphics/crt.h"
#include "screen/panels.h"
#include "screen/prompts.h"

namespace {

// Leaves panel 3 selected, where the statement goes on writing.
void RedrawPlayerLine() {
  SelectPanel(2);
  DrawPlayerLine(15, 2);
  SelectPanel(3);
}

// One twentieth of a loan of at least 1, a dollar less on an exact multiple of 20.
Money LoanInterest(Money loan) {
  // A loan of 20 costs 19 / 20 = 0, one of 21 costs 1.
  return (loan - 1) / kInterestShare;
}

}  // namespace

void BankStatement() {
  const std::uint8_t p = gs.currentPlayer;
  SelectPanel(3);
  ClearPanel();
  WriteMessage(20, "Bank Statement");
  WriteMessage(20, "==============");
  const Money interest = LoanInterest(gs.loan[p]);
  WriteMessage(1, "Bank Interest: $ " + std::to_string(interest));
  gs.cash[p] = WrapSub(gs.cash[p], interest);
  RedrawPlayerLine();
  WriteMessage(1, "Bank Loan: $ " + std::to_string(gs.loan[p]));
  if (gs.cash[p] <= 0) {
    Delay(2000);
  } else {
    WriteMessage(1, "Pay some back ?");
    AskYesNo(Question::payBack);
    if (gs.answerYes) {
      do {
        ClearPanel();
        WriteMessage(1, "How much ?");
        // The typed amount is held against the cash first and cut to the loan only afterwards.
        ReadNumber(Question::payBackAmount);
      } while (gs.inputNumber > gs.cash[p]);
      if (gs.inputNumber > gs.loan[p]) gs.inputNumber = gs.loan[p];
      gs.loan[p] = WrapSub(gs.loan[p], gs.inputNumber);
      gs.cash[p] = WrapSub(gs.cash[p], gs.inputNumber);
      RedrawPlayerLine();
    }
  }
  ClearPanel();
}
