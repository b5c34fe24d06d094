// Any key stream into the game from the setup menu on, with the dice from the game's own generator: the
// game ends, or waits for more keys, without fault, its state whole after every round and its saved games
// whole.
#include <cstdint>
#include <filesystem>
#include <string>

#include "data/game_state.h"
#include "data/halt.h"
#include "flow/round_loop.h"
#include "flow/setup_menu.h"
#include "flow/startup.h"
#include "fuzz_directory.h"
#include "platform/headless/headless_host.h"
#include "robust/state_checks.h"

namespace fs = std::filesystem;

namespace {

void CheckState(const char* place) {
  if (const std::string fault = StateFault(StateCheck::consistent); !fault.empty())
    FuzzFault(std::string(place) + ": " + fault);
}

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
      StartUp();
      SetupMenu();
      CheckState("after the setup menu");
      do {
        PlayRound();
        CheckState("after a round");
      } while (!gs.quitRequested);
      ShutDown();
    } catch (const ScriptExhausted&) {
    } catch (const ProgramHalt& halt) {
      FuzzFault("the program stopped with " + std::to_string(halt.code) + ": " + halt.report);
    }
  }
  exitHandler = nullptr;
  CheckSavedGames();
  return 0;
}
