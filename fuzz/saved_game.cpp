// Any bytes as a saved game: a file shorter than a record stops the program with error 100, a record with a
// value outside the game's ranges is refused as damaged and leaves the state as it was, and any other record
// loads and is played for some rounds with the state checked throughout: its computer players (names that
// begin with "[") answer as in the game, the monkey types for the others.
#include "data/saved_game.h"

#include <cstdint>
#include <string>

#include "data/game_state.h"
#include "data/halt.h"
#include "flow/round_loop.h"
#include "flow/setup_menu.h"
#include "flow/startup.h"
#include "fuzz_directory.h"
#include "players/computer_players.h"
#include "robust/monkey_host.h"
#include "robust/state_checks.h"

namespace {

constexpr int kRounds = 6;

std::uint64_t Hash(const std::uint8_t* data, std::size_t size) {
  std::uint64_t h = 1469598103934665603ull;
  for (std::size_t i = 0; i < size; ++i) h = (h ^ data[i]) * 1099511628211ull;
  return h;
}

// The computer players answer until the scope ends, however it ends.
struct ComputerPlayersInForce {
  explicit ComputerPlayersInForce(ComputerPlayers& players) { UseAnswerer(&players); }
  ~ComputerPlayersInForce() { UseAnswerer(nullptr); }
  ComputerPlayersInForce(const ComputerPlayersInForce&) = delete;
  ComputerPlayersInForce& operator=(const ComputerPlayersInForce&) = delete;
};

void Refused() {
  HeadlessHost host;
  host.TypeKeys("1f\r");
  try {
    StartUp();
    SetupMenu();
    FuzzFault("a damaged record was loaded");
  } catch (const ScriptExhausted&) {
  }
  if (!host.Drew("Damaged file")) FuzzFault("a damaged record was not reported");
  if (gs.playerCount != 0 || gs.squareCount != 0) FuzzFault("a damaged record changed the state");
}

void Played(std::uint64_t seed) {
  MonkeyHost host(seed);
  host.Plan("1f\r");
  host.AllowForeignJail();
  ComputerPlayers computerPlayers;
  const ComputerPlayersInForce inForce(computerPlayers);
  try {
    StartUp();
    SetupMenu();
    host.CheckSettled("after loading");
    for (int round = 0; !gs.quitRequested; ++round) {
      if (round == kRounds) host.EndGame();
      if (round > kRounds + 2) FuzzFault("the exit menu did not end the game");
      host.NewRound();
      PlayRound();
      host.CheckSettled("after a round");
    }
  } catch (const MonkeyFailure& failure) {
    FuzzFault(failure.what());
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  EnterFuzzDirectory();
  WriteBytes("GAMEf.pty", data, size);
  gs = GameState{};
  exitHandler = nullptr;
  try {
    if (size < static_cast<std::size_t>(kSaveRecordSize)) {
      HeadlessHost host;
      host.TypeKeys("1f\r");
      StartUp();
      SetupMenu();
      FuzzFault("a short saved game was loaded");
    }
    SaveRecord record{};
    std::copy_n(data, record.size(), record.begin());
    if (SaveRecordValid(record)) {
      Played(Hash(data, size));
    } else {
      Refused();
    }
  } catch (const ProgramHalt& halt) {
    CheckHalt(halt.code, halt.report, size < static_cast<std::size_t>(kSaveRecordSize));
  }
  exitHandler = nullptr;
  return 0;
}
