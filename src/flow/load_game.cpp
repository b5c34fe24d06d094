#include "flow/load_game.h"

#include "data/game_state.h"
#include "data/saved_game.h"
#include "flow/save_game.h"
#include "screen/graphics/crt.h"
#include "screen/graphics/graph.h"
#include "screen/panels.h"
#include "screen/prompts.h"

namespace {

// Board, player marks (on their squares or in the jail box), public tokens and buildings of the loaded game.
// Marks on capitalised squares are drawn in the background colour; the jail marks and buildings in yellow.
void DrawLoadedGame() {
  DrawBoard();
  gs.playersLeft = 0;
  for (gs.currentPlayer = 1; gs.currentPlayer <= gs.playerCount; ++gs.currentPlayer) {
    const std::uint8_t p = gs.currentPlayer;
    if (gs.isOut[p] != 0) continue;
    ++gs.playersLeft;
    gs.currentSquare = gs.position[p];
    if (gs.currentSquare == 0) {
      SetColor(14);
      SelectPanel(4);
      OutTextXY(5, jailLineY[p], MarkText(p));
      SelectPanel(1);
    } else {
      DrawPlayerMark(gs.capitalised[gs.currentSquare] != 0 ? 2 : 14);
    }
  }
  for (int t = 1; t <= gs.publicCount; ++t) {
    gs.currentSquare = gs.publicPos[t];
    if (gs.currentSquare == 0) continue;
    DrawPublicMark(gs.currentSquare, gs.capitalised[gs.currentSquare] != 0 ? 2 : 14);
  }
  SetColor(14);
  for (gs.currentSquare = 1; gs.currentSquare <= gs.squareCount; ++gs.currentSquare) {
    if (gs.capitalised[gs.currentSquare] == 0) DrawSquareBuildings(gs.currentSquare);
  }
}

}  // namespace

void LoadGame() {
  for (;;) {
    AskGameFileName();
    const SavedGameRead read = ReadSavedGame();
    if (read == SavedGameRead::loaded) break;
    gs.messageText = read == SavedGameRead::notFound ? "No file found" : "Damaged file";
    WriteLine(1, gs.messageText.str());
    Beep();
    Delay(1000);
    ClearPanel();
  }
  DrawLoadedGame();
}

bool LoadGameFile() {
  if (ReadSavedGame() != SavedGameRead::loaded) return false;
  DrawLoadedGame();
  return true;
}
