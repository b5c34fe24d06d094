/*
 * Asks for the state of a game already in progress, or deals part of it at random.
 * EnterPlayerMoney starts a new game and asks for each player's cash and loan; ManualSetup then
 * asks about the squares one by one, while RandomSetup draws their owners. Answers arrive in
 * gs.inputNumber, which the next question reuses, so each is stored before another is asked. Both
 * setups end with panel 3 selected.
 */
#include "flow/setups.h"

#include <algorithm>
#include <string>

#include "data/game_state.h"
#include "flow/new_game.h"
#include "rules/board.h"
#include "screen/graphics/crt.h"
#include "screen/graphics/graph.h"
#include "screen/panels.h"
#include "screen/prompts.h"

namespace {

// Owner and buildings of one square, typed in; a key naming no player leaves it unowned.
void EnterSquare(std::uint8_t s) {
  SelectPanel(6);
  ClearPanel();
  OutTextXY(1, 1, gs.streetName[s].str());
  OutTextXY(1, 10, "Select Owner #");
  SelectPanel(3);
  ClearPanel();
  for (int p = 1; p <= gs.playerCount; ++p) WriteLine(1, std::to_string(p) + "." + gs.playerName[p].str());
  ReadMenuKey(Question::setupOwner);
  // Returning here leaves the square's owner, flats and hotels as they were; with four players the
  // answer 5 ends here.
  if (gs.inputNumber < 1 || gs.inputNumber > gs.playerCount) return;
  ClearPanel();
  gs.owner[s] = static_cast<std::uint8_t>(gs.inputNumber);
  WriteLine(1, "No. of Flats ?");
  ReadMenuKey(Question::setupFlats);
  gs.flats[s] = static_cast<std::uint8_t>(gs.inputNumber);
  // Hotels are asked for only on top of a full set of flats. The cap is applied to the Money value
  // before the cast, so 257 is capped instead of wrapping to 1.
  if (gs.flats[s] == kMaxFlats) {
    WriteLine(1, "No. of Hotels ?");
    ReadNumber(Question::setupHotels);
    gs.hotels[s] = static_cast<std::uint8_t>(std::min<Money>(gs.inputNumber, kMaxHotels));
  }
  DrawSquareBuildings(s);
  SelectPanel(3);
}

}  // namespace

void EnterPlayerMoney() {
  NewGame();
  for (gs.currentPlayer = 1; gs.currentPlayer <= gs.playerCount; ++gs.currentPlayer) {
    const std::uint8_t p = gs.currentPlayer;
    ClearPanel();
    WriteLine(50, gs.playerName[p].str());
    WriteLine(1, "Cash ?");
    ReadNumber(Question::setupCash);
    gs.cash[p] = gs.inputNumber;
    gs.textLineY = static_cast<std::int16_t>(gs.textLineY + 10);
    WriteLine(1, "Loan ?");
    ReadNumber(Question::setupLoan);
    gs.loan[p] = gs.inputNumber;
  }
}

void ManualSetup() {
  EnterPlayerMoney();
  for (int s = 1; s <= gs.squareCount; ++s) EnterSquare(static_cast<std::uint8_t>(s));
  // The last street's name would stand under the first move's.
  SelectPanel(6);
  ClearPanel();
  SelectPanel(3);
}

void RandomSetup() {
  EnterPlayerMoney();
  for (int s = 1; s <= gs.squareCount; ++s) {
    // The 1 added turns a draw counted from 0 into a player number, so no square is dealt to owner
    // 0.
    gs.owner[s] = static_cast<std::uint8_t>(Random(gs.playerCount) + 1);
    DrawSquareBuildings(static_cast<std::uint8_t>(s));
  }
  SelectPanel(3);
}
