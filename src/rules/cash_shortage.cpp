/*
 * Takes the current player one step out of debt, by a loan, by the sale of one street, or by
 * leaving the game. CashShortage weighs the debt against LoanLimit to choose the way. One pass may
 * leave the cash still negative, since a small loan or a cheap street need not cover the debt.
 */
#include "rules/cash_shortage.h"

#include <string>

#include "data/game_state.h"
#include "rules/board.h"
#include "rules/selling.h"
#include "screen/graphics/crt.h"
#include "screen/graphics/graph.h"
#include "screen/panels.h"
#include "screen/prompts.h"

void CashShortage() {
  const std::uint8_t p = gs.currentPlayer;
  SelectPanel(3);
  ClearPanel();
  const std::uint8_t standing = gs.position[p];
  WriteMessage(1, "You need cash");
  const Money assets = Assets(p);
  const Money loanLimit = LoanLimit(p);
  // Without a street to sell a refused loan could never be settled: a negative loan, or sums that wrap, can
  // make the limit positive with no assets.
  if (assets > 0 && WrapSub(0, gs.cash[p]) < loanLimit) {
    // With cash at -150, a limit of 151 brings this offer and a limit of 150 does not.
    WriteMessage(1, "The Bank will loan");
    WriteMessage(1, "up to $ " + std::to_string(loanLimit));
    WriteMessage(1, "Interested ?");
    AskYesNo(Question::loanOffer);
    ClearPanel();
    if (gs.answerYes) {
      WriteMessage(1, "How much ?");
      ReadNumber(Question::loanAmount);
      // A larger request is cut to the limit, not refused.
      if (gs.inputNumber > loanLimit) gs.inputNumber = loanLimit;
      gs.loan[p] = WrapAdd(gs.loan[p], gs.inputNumber);
      gs.cash[p] = WrapAdd(gs.cash[p], gs.inputNumber);
    } else {
      WriteMessage(1, "Well ok then");
      WriteMessage(1, "Sell property");
      SellStreet();
    }
    SelectPanel(2);
    DrawPlayerLine(15, 2);
    SelectPanel(3);
  } else {
    ClearPanel();
    WriteMessage(1, "Assets : $ " + std::to_string(assets));
    WriteMessage(1, " Loans : $ " + std::to_string(gs.loan[p]));
    Delay(4000);
    DeclareBankrupt();
  }
  gs.currentSquare = standing;
  ClearPanel();
}

void DeclareBankrupt() {
  const std::uint8_t p = gs.currentPlayer;
  ClearPanel();
  WriteMessage(1, gs.playerName[p].str());
  WriteMessage(1, "Has no cash");
  WriteMessage(1, "And is OUT !!");
  gs.isOut[p] = 1;
  Delay(5000);
  SelectPanel(1);
  SetColor(1);
  // A capitalised street is passed over and keeps its owner entry.
  for (int s = 1; s <= gs.squareCount; ++s) {
    if (!IsLiveStreetOf(static_cast<std::uint8_t>(s), p)) continue;
    gs.owner[s] = 0;
    SetViewPort(gs.squareX[s] + 1, gs.squareY[s] + 10, gs.squareX[s] + 60, gs.squareY[s] + 20, true);
    OutTextXY(1, 1, MarkText(p));
  }
  gs.currentSquare = gs.position[p];
  SelectPanel(1);
  // Position 0 means the player stands on no square, so there is no mark to take away.
  if (gs.currentSquare != 0) DrawPlayerMark(gs.capitalised[gs.currentSquare] != 0 ? 2 : 1);
  SetColor(14);
  gs.playersLeft = static_cast<std::uint8_t>(gs.playersLeft - 1);
  SelectPanel(2);
  SetFillStyle(SolidFill, 2);
  // Each player has ten rows of the panel: player 3 has rows 20 to 29.
  Bar(1, 10 * (p - 1), 144, 10 * p - 1);
  MarkTurn(p, false);
  SelectPanel(3);
  ClearPanel();
}
