/*
 * Offers the ways to begin a game and runs the chosen one, which fills gs; ShowPlayers then draws
 * the marks and the player panel. ShowPlayers is separate so that a resumed game, which skips the
 * menu, gets the same screen.
 */
#include "flow/setup_menu.h"

#include "data/game_state.h"
#include "flow/load_game.h"
#include "flow/new_game.h"
#include "flow/setups.h"
#include "screen/graphics/crt.h"
#include "screen/graphics/graph.h"
#include "screen/panels.h"
#include "screen/prompts.h"
#include "screen/question.h"

namespace {

// Runs the chosen way of beginning; false for a key that chooses none.
bool BeginGame(std::uint8_t key) {
  // The panel is cleared only for a valid key, because LoadGame and NewGame expect it empty; after
  // another key the menu stays in view.
  switch (key) {
    case '1':
      ClearPanel();
      LoadGame();
      return true;
    case '2':
      ClearPanel();
      NewGame();
      return true;
    case '3':
      ClearPanel();
      ManualSetup();
      return true;
    case '4':
      ClearPanel();
      RandomSetup();
      return true;
    default:
      return false;
  }
}

}  // namespace

void SetupMenu() {
  // Stands as the game's name unless loading a saved game asks for another.
  gs.gameNumber = "New";
  SelectPanel(3);
  ClearPanel();
  WriteLine(10, "1.Saved Game");
  WriteLine(10, "2.New Game");
  WriteLine(10, "3.Manual Setup");
  WriteLine(10, "4.Random Setup");
  gs.textLineY = static_cast<std::int16_t>(gs.textLineY + 5);
  WriteLine(10, "Select");
  while (!BeginGame(ReadAnswerKey(Question::setupMenu))) {
  }
  ShowPlayers();
}

void ShowPlayers() {
  SelectPanel(3);
  ClearPanel();
  SelectPanel(1);
  for (int p = 1; p <= gs.playerCount; ++p) {
    const auto player = static_cast<std::uint8_t>(p);
    OutTextXY(142, 10 * p + 96, MarkText(player));
  }
  SelectPanel(2);
  // Marks were drawn for all players, lines only for those still in. currentPlayer ends one past
  // playerCount; PlayRound sets it again.
  for (gs.currentPlayer = 1; gs.currentPlayer <= gs.playerCount; ++gs.currentPlayer) {
    if (gs.isOut[gs.currentPlayer] == 0) DrawPlayerLine(14, 2);
  }
}
