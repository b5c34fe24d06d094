/*
 * Offers the unowned street at gs.currentSquare to the current player. LandOnUnowned shows its
 * prices and leaves the cost in gs.unitCost; BuyStreet charges whatever that field holds, so it
 * must be set first.
 */
#include "rules/buying.h"

#include <string>

#include "data/game_state.h"
#include "rules/board.h"
#include "screen/graphics/crt.h"
#include "screen/graphics/graph.h"
#include "screen/panels.h"
#include "screen/prompts.h"
#include "screen/question.h"

void LandOnUnowned() {
  const std::uint8_t s = gs.currentSquare;
  const Money price = SquareValue(s);
  // The cash must exceed the price: a player holding exactly 20 is refused a street priced 20.
  if (gs.cash[gs.currentPlayer] > price) {
    OutTextXY(1, 10, "Value $ " + std::to_string(gs.baseValue[s]));
    OutTextXY(1, 20, "Hotels  $ " + std::to_string(HotelPrice(s)));
    OutTextXY(1, 30, "Flats $ " + std::to_string(FlatPrice(s)));
    gs.unitCost = price;
    OutTextXY(1, 40, "Cost : $ " + std::to_string(gs.unitCost));
    BuyStreet();
    SelectPanel(6);
    ClearPanel();
  } else {
    WriteLine(5, "Not Enough");
    WriteLine(1, "Funds to Buy");
    Delay(2000);
    ClearPanel();
  }
}

void BuyStreet() {
  SelectPanel(3);
  ClearPanel();
  gs.messageText = "Buying ?";
  WriteLine(1, gs.messageText.str());
  const std::uint8_t key = ReadAnswerKey(Question::buying);
  // With any other key the owner and the cash stay as they are.
  if (key == 'Y' || key == 'y') {
    gs.owner[gs.currentSquare] = gs.currentPlayer;
    gs.cash[gs.currentPlayer] = WrapSub(gs.cash[gs.currentPlayer], gs.unitCost);
    DrawSquareBuildings(gs.currentSquare);
  }
  SelectPanel(3);
  ClearPanel();
}
