/*
 * Walks the current player square by square in panel 1, blinking the mark, and keeps the place in
 * currentSquare until the end, when it is stored in position. Position 0 is off the board, so a
 * first step from there reaches square 1.
 */
#include "rules/movement.h"

#include "data/game_state.h"
#include "screen/graphics/crt.h"
#include "screen/panels.h"
#include "screen/prompts.h"

namespace {

// The next square, back to 1 past the end of the board; true when it went past the end.
bool StepForward() {
  ++gs.currentSquare;
  if (gs.currentSquare <= gs.squareCount) return false;
  gs.currentSquare = 1;
  return true;
}

}  // namespace

bool AnyLiveSquare() {
  for (int s = 1; s <= gs.squareCount; ++s) {
    if (gs.capitalised[s] == 0) return true;
  }
  return false;
}

void MovePlayer() {
  SelectPanel(1);
  gs.currentSquare = gs.position[gs.currentPlayer];
  // With no live square the skipping loop below would never end.
  if (!AnyLiveSquare()) return;
  if (gs.currentSquare != 0) DrawPlayerMark(gs.capitalised[gs.currentSquare] != 0 ? 2 : 1);
  for (int step = 1; step <= gs.diceTotal; ++step) {
    if (StepForward()) {
      Money& cash = gs.cash[gs.currentPlayer];
      // On a board of 40 squares this pays 800.
      cash = WrapAdd(cash, WrapMul(20, gs.squareCount));
      SelectPanel(2);
      DrawPlayerLine(15, 2);
      SelectPanel(1);
    }
    while (gs.capitalised[gs.currentSquare] != 0) StepForward();
    DrawPlayerMark(14);
    Delay(400);
    DrawPlayerMark(1);
  }
  DrawPlayerMark(14);
  gs.position[gs.currentPlayer] = gs.currentSquare;
  SelectPanel(6);
  WriteLine(1, gs.streetName[gs.currentSquare].str());
}
