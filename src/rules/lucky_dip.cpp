/*
 * Draws one of six equally likely events and applies it to the current player. LuckyDip runs the
 * title animation, picks the event, then pauses and clears the panel for all of them. That closing
 * ClearPanel works on the selected panel, which is why LotteryWin, GoToJail and a completed
 * purchase in BuyProperty select panel 5 again after drawing elsewhere.
 */
#include "rules/lucky_dip.h"

#include <string>

#include "data/game_state.h"
#include "rules/board.h"
#include "rules/selling.h"
#include "screen/graphics/crt.h"
#include "screen/graphics/graph.h"
#include "screen/panels.h"
#include "screen/prompts.h"

namespace {

// Twelve rounds of showing the title and covering it with a bar, 120 ms each, hold the game for
// about 1.4 seconds.
void Flash() {
  SelectPanel(5);
  SetColor(14);
  SetFillStyle(SolidFill, 2);
  for (int i = 0; i < 12; ++i) {
    OutTextXY(17, 10, "LUCKY DIP");
    Delay(60);
    Bar(15, 10, 190, 20);
    Delay(60);
  }
  ClearPanel();
}

void LotteryWin(std::uint8_t p) {
  // Random stops one short of its argument: on 64 squares the prize runs from 0 to 63999.
  const Money prize = Random(gs.squareCount * 1000);
  WriteMessage(1, "Lottery Win!!");
  WriteMessage(1, "You Get $" + std::to_string(prize));
  gs.cash[p] = WrapAdd(gs.cash[p], prize);
  SelectPanel(2);
  DrawPlayerLine(15, 2);
  SelectPanel(5);
}

// A street the player may buy: on the board, not capitalised and not its own.
bool Buyable(std::uint8_t square, std::uint8_t p) {
  return square <= gs.squareCount && gs.capitalised[square] == 0 && gs.owner[square] != p;
}

// Reads gs.blockSquare, so ListBlockSquares must have filled it for the chosen block.
bool BlockHasBuyable(std::uint8_t p) {
  for (int k = 1; k <= 4; ++k) {
    if (Buyable(gs.blockSquare[k], p)) return true;
  }
  return false;
}

void BuyProperty(std::uint8_t p) {
  WriteMessage(1, "Buy Property ?");
  AskYesNo(Question::dipBuy);
  if (!gs.answerYes) return;
  bool anyBuyable = false;
  for (int s = 1; s <= gs.squareCount; ++s)
    anyBuyable = anyBuyable || Buyable(static_cast<std::uint8_t>(s), p);
  // The loops below accept nothing but a buyable street, so without this check they would never
  // end when there is none.
  if (!anyBuyable) return;
  do {
    ChooseBlock(Question::dipBlock);
    ListBlockSquares();
  } while (!BlockHasBuyable(p));
  do {
    ChooseStreet(Question::dipStreet);
  } while (!Buyable(gs.blockSquare[gs.inputNumber], p));
  ClearPanel();
  const std::uint8_t square = gs.blockSquare[gs.inputNumber];
  const Money price = SquareValue(square);
  gs.cash[p] = WrapSub(gs.cash[p], price);
  // The seller has to be read before the owner is overwritten; 0 means nobody is credited.
  const std::uint8_t seller = gs.owner[square];
  if (seller != 0) gs.cash[seller] = WrapAdd(gs.cash[seller], price);
  gs.owner[square] = p;
  DrawSquareBuildings(square);
  SelectPanel(5);
}

void ChangeValues(std::uint8_t p, bool up) {
  WriteMessage(6, "Your Property ");
  WriteMessage(6, up ? "Is Re-valued" : "Is De-valued");
  for (int s = 1; s <= gs.squareCount; ++s) {
    if (gs.owner[s] != p) continue;
    // The division drops the remainder: a base of 45 moves by 4, to 49 or 41, and a base under 10
    // does not move.
    const Money change = gs.baseValue[s] / kRevaluationShare;
    gs.baseValue[s] = up ? WrapAdd(gs.baseValue[s], change) : WrapSub(gs.baseValue[s], change);
  }
}

void GoToJail(std::uint8_t p) {
  WriteMessage(1, " Criminal");
  WriteMessage(1, "Activities");
  WriteMessage(1, "Go To Jail");
  const int term = Random(6) + 1;
  WriteMessage(1, "For " + std::to_string(term) + (term == 1 ? " play" : " plays"));
  gs.jailTurns[p] = static_cast<std::uint8_t>(term);
  SelectPanel(1);
  // The mark is taken off the board while gs.position still holds the square; after that, 0
  // records that the player is on none.
  gs.currentSquare = gs.position[p];
  if (gs.currentSquare != 0) DrawPlayerMark(gs.capitalised[gs.currentSquare] != 0 ? 2 : 1);
  SelectPanel(4);
  gs.position[p] = 0;
  SetColor(14);
  OutTextXY(5, jailLineY[p], MarkText(p));
  SelectPanel(5);
}

void LuckyDay(std::uint8_t p) {
  // Only the debt is cleared; the player's cash does not change.
  if (gs.loan[p] > 0) {
    for (const char* line : {"This is your", " lucky day", "Your Bank loan", " is paid off"})
      WriteMessage(1, line);
    gs.loan[p] = 0;
  } else {
    for (const char* line : {"If you had a", "  Bank loan", "It would have", "Been paid off !!"})
      WriteMessage(1, line);
  }
}

}  // namespace

void LuckyDip() {
  const std::uint8_t p = gs.currentPlayer;
  Flash();
  switch (Random(6) + 1) {
    case 1:
      LotteryWin(p);
      break;
    case 2:
      BuyProperty(p);
      break;
    case 3:
      ChangeValues(p, true);
      break;
    case 4:
      ChangeValues(p, false);
      break;
    case 5:
      GoToJail(p);
      break;
    default:
      LuckyDay(p);
      break;
  }
  Delay(2000);
  ClearPanel();
  SelectPanel(3);
}
