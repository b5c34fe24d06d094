/*
 * Moves each public token by a throw of the dice and pays the owner of the street it reaches.
 * MovePublic lends gs.currentSquare to Walk as the moving position and makes the payee
 * gs.currentPlayer for the redraw. Neither field is restored, so a caller must set both again
 * before relying on them.
 */
#include "rules/public_tokens.h"

#include <string>

#include "data/game_state.h"
#include "rules/board.h"
#include "rules/dice.h"
#include "rules/movement.h"
#include "screen/graphics/crt.h"
#include "screen/panels.h"
#include "screen/prompts.h"

namespace {

// A walking token's own entry still holds its starting square, so it has to be left out of the
// search.
bool OtherTokenOn(int token, std::uint8_t square) {
  for (int u = 1; u <= gs.publicCount; ++u) {
    if (u != token && gs.publicPos[u] == square) return true;
  }
  return false;
}

void Walk(int token) {
  for (int step = 0; step < gs.diceTotal; ++step) {
    const std::uint8_t from = gs.currentSquare;
    // A token at 0 has not entered the board and has no mark to remove.
    if (from != 0) {
      const bool gone = gs.capitalised[from] != 0;
      DrawPublicMark(from, gone ? 2 : 1);
      // A capitalised square is cleared for good: a token still on it is not drawn again.
      if (!gone && OtherTokenOn(token, from)) DrawPublicMark(from, 14);
    }
    do {
      // The remainder wraps the walk: on 64 squares, 64 leads to 1, and so does the starting 0.
      gs.currentSquare = static_cast<std::uint8_t>(gs.currentSquare % gs.squareCount + 1);
    } while (gs.capitalised[gs.currentSquare] != 0);
    Delay(100);
    DrawPublicMark(gs.currentSquare, 1);
    Delay(100);
    DrawPublicMark(gs.currentSquare, 14);
    Delay(100);
  }
}

}  // namespace

void MovePublic() {
  // With no live square, the skipping loop in Walk would never end.
  if (!AnyLiveSquare()) return;
  for (int token = 1; token <= gs.publicCount; ++token) {
    ThrowDice(5);
    SelectPanel(1);
    gs.currentSquare = gs.publicPos[token];
    Walk(token);
    const std::uint8_t square = gs.currentSquare;
    gs.publicPos[token] = square;
    gs.currentPlayer = gs.owner[square];
    const Money yield = SquareValue(square) / kYieldShare;
    SelectPanel(6);
    gs.textLineY = 0;
    WriteLine(1, gs.streetName[square].str());
    WriteMessage(1, "Owner " + gs.playerName[gs.owner[square]].str());
    WriteMessage(1, "Yield : $" + std::to_string(yield));
    Delay(2000);
    ClearPanel();
    SelectPanel(1);
    if (gs.currentPlayer > 0) {
      gs.cash[gs.currentPlayer] = WrapAdd(gs.cash[gs.currentPlayer], yield);
      SelectPanel(2);
      DrawPlayerLine(14, 2);
      Delay(1000);
      SelectPanel(1);
    }
  }
}
