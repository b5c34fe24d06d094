/*
 * Asks for a game's name in the selected panel and, for SaveGame, writes the game under it and
 * reports a failure.
 */
#include "flow/save_game.h"

#include <string>

#include "data/game_state.h"
#include "data/saved_game.h"
#include "screen/graphics/crt.h"
#include "screen/graphics/graph.h"
#include "screen/prompts.h"

void AskGameFileName() {
  gs.textLineY = 10;
  OutTextXY(1, 1, "Enter Game #");
  ReadText('0', 'z', Question::gameName);
  NameSavedGame(gs.messageText.str());
}

bool SaveGame() {
  AskGameFileName();
  const SavedGameWrite write = WriteSavedGame();
  if (write.error == 0) return true;
  // NameSavedGame has already been given the typed name, so messageText is free to carry the
  // report.
  gs.messageText = (write.inPlace ? "Saved, unsynced: " : "Save failed: ") + std::to_string(write.error);
  WriteLine(1, gs.messageText.str());
  Beep();
  Delay(2000);
  return false;
}
