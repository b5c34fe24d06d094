// Rounds of a four-player game on the full board, played through the headless host: rule and drawing work
// only, since the virtual clock makes every pause free. Each iteration is one game of the given number of
// rounds from a fresh board. The keys are a script that answers every prompt sooner or later (yes and no,
// every block letter, street numbers, amounts closed by Enter) and never opens the exit menu; the dice come
// from the generator seeded by the virtual clock.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "data/game_state.h"
#include "flow/round_loop.h"
#include "flow/startup.h"
#include "platform/headless/headless_host.h"
#include "screen/panels.h"

namespace fs = std::filesystem;

namespace {

void SetUpGame() {
  gs = GameState{};
  StartUp();
  gs.playerCount = 4;
  gs.playersLeft = 4;
  gs.squareCount = 64;
  gs.capLevel = 99;
  gs.gameNumber = "Bench";
  for (int p = 1; p <= 4; ++p) {
    gs.playerName[p] = "P" + std::to_string(p);
    gs.cash[p] = 12800;
  }
  DrawBoard();
}

void BM_PlayRounds(benchmark::State& state) {
  const auto roundsPerGame = static_cast<int>(state.range(0));
  const fs::path previous = fs::current_path();
  const fs::path dir = fs::temp_directory_path() / ("bench-rounds-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  fs::copy_file(fs::path(ASSETS_DIR) / "STREETS.DAT", dir / "STREETS.DAT",
                fs::copy_options::overwrite_existing);
  fs::current_path(dir);
  {
    HeadlessHost host;
    std::string keys;
    for (int i = 0; i < 100; ++i) keys += "ya1b2c3d4e\rfghijklmnop1000\rn";
    double owned = 0, capitalised = 0;
    for (auto _ : state) {
      state.PauseTiming();
      SetUpGame();
      state.ResumeTiming();
      for (int round = 0; round < roundsPerGame; ++round) {
        if (host.KeysLeft() < 1000) host.TypeKeys(keys);
        host.ClearTextLog();
        PlayRound();
      }
      for (int s = 1; s <= gs.squareCount; ++s) {
        owned += gs.owner[s] != 0;
        capitalised += gs.capitalised[s];
      }
    }
    const auto games = static_cast<double>(state.iterations());
    state.counters["rounds/s"] = benchmark::Counter(games * roundsPerGame, benchmark::Counter::kIsRate);
    state.counters["owned at end"] = owned / games;
    state.counters["capitalised at end"] = capitalised / games;
  }
  fs::current_path(previous);
  fs::remove_all(dir);
}

}  // namespace

BENCHMARK(BM_PlayRounds)->Arg(20)->Arg(100)->Unit(benchmark::kMillisecond);
