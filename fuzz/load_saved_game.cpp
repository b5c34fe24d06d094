// Any bytes as a saved game, only loaded, for speed: a file shorter than a record stops the program with
// error 100; a record with a value outside the game's ranges is refused as damaged and leaves the state as it
// was; any other loads as CheckLoadedGame demands.
#include <algorithm>
#include <cstdint>
#include <string>

#include "data/game_state.h"
#include "data/halt.h"
#include "data/saved_game.h"
#include "fuzz_directory.h"
#include "loaded_record.h"

namespace {

void CheckLoaded(SavedGameRead read, const std::uint8_t* data) {
  SaveRecord record{};
  std::copy_n(data, record.size(), record.begin());
  const bool valid = SaveRecordValid(record);
  if (read != (valid ? SavedGameRead::loaded : SavedGameRead::damaged)) {
    FuzzFault(valid ? "a sound record was not loaded" : "a damaged record was loaded");
  }
  if (!valid) {
    if (gs.playerCount != 0 || gs.squareCount != 0) FuzzFault("a damaged record changed the state");
    return;
  }
  CheckLoadedGame();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  UseFuzzDirectory();
  WriteBytes("GAMEf.pty", data, size);
  gs = GameState{};
  exitHandler = nullptr;
  NameSavedGame("f");
  try {
    const SavedGameRead read = ReadSavedGame();
    if (size < static_cast<std::size_t>(kSaveRecordSize)) FuzzFault("a short saved game was read");
    CheckLoaded(read, data);
  } catch (const ProgramHalt& halt) {
    CheckHalt(halt.code, halt.report, size < static_cast<std::size_t>(kSaveRecordSize));
  }
  return 0;
}
