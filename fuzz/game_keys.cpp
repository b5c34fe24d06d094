// Any key stream into the game from the setup menu on, with the dice from the game's own generator: the
// game ends, or waits for more keys, without fault, its state whole after every round and its saved games
// whole.
#include <cstdint>
#include <filesystem>
#include <string>

#include "checked_game.h"
#include "data/game_state.h"
#include "data/halt.h"
#include "fuzz_directory.h"
#include "platform/headless/headless_host.h"

namespace fs = std::filesystem;

namespace {

void CheckSavedGames() {
  for (const auto& entry : fs::directory_iterator(fs::current_path())) {
    const std::string name = entry.path().filename().string();
    if (name == "STREETS.DAT") continue;
    if (name.rfind("GAME", 0) != 0) FuzzFault("a stray file was left: " + name);
    if (fs::file_size(entry.path()) != static_cast<std::uintmax_t>(kSaveRecordSize)) {
      FuzzFault(name + " is not a whole saved game");
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  EnterFuzzDirectory();
  gs = GameState{};
  exitHandler = nullptr;
  {
    HeadlessHost host;
    host.TypeKeys(std::string_view(reinterpret_cast<const char*>(data), size));
    try {
      PlayCheckedGame();
    } catch (const ScriptExhausted&) {
    }
  }
  exitHandler = nullptr;
  CheckSavedGames();
  return 0;
}
