/*
 * Moves the rent for gs.currentSquare from the current player to the street's owner and redraws
 * the owner's line.
 */
#include "rules/rent.h"

#include <string>

#include "data/game_state.h"
#include "rules/board.h"
#include "screen/graphics/crt.h"
#include "screen/panels.h"
#include "screen/prompts.h"

void Rent() {
  SelectPanel(6);
  const Money rent = RentOn(gs.currentSquare);
  gs.messageText = "Rental $" + std::to_string(rent);
  WriteLine(1, gs.messageText.str());
  const std::uint8_t landlord = gs.owner[gs.currentSquare];
  gs.cash[landlord] = WrapAdd(gs.cash[landlord], rent);
  gs.cash[gs.currentPlayer] = WrapSub(gs.cash[gs.currentPlayer], rent);
  Delay(2000);
  ClearPanel();
  const std::uint8_t payer = gs.currentPlayer;
  // DrawPlayerLine takes no player, so the landlord is current for that call only, and the payer
  // again on return.
  gs.currentPlayer = landlord;
  SelectPanel(2);
  DrawPlayerLine(14, 2);
  gs.currentPlayer = payer;
}
