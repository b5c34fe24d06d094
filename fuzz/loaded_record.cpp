/*
 * Checks the global game state by its ranges first, then by saving, loading and saving it again.
 */
#include "loaded_record.h"

#include <string>

#include "data/game_state.h"
#include "data/saved_game.h"
#include "fuzz_directory.h"
#include "robust/state_checks.h"

void CheckLoadedGame() {
  if (const std::string fault = StateFault(StateCheck::ranges); !fault.empty()) FuzzFault("loaded: " + fault);
  if (gs.playerCount < 1 || gs.squareCount < 4) FuzzFault("loaded: a game without players or squares");
  SaveRecord saved{};
  FillSaveRecord(saved);
  if (!SaveRecordValid(saved)) FuzzFault("the loaded game saves a damaged record");
  CopySaveRecord(saved);
  SaveRecord again{};
  FillSaveRecord(again);
  // The comparison is with the first save, not the bytes originally loaded, which are not known
  // here.
  if (again != saved) FuzzFault("the saved record loads into another game");
}
