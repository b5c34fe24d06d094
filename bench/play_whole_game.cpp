// Rounds of whole games per second: four players on a four-block board with little cash, a loan each, a low
// cap level and four public tokens, so that every rule comes into play. The keys come from a generator that
// answers every prompt sooner or later. A game ends with its winner, or once every square is capitalised (no
// one can land anywhere any more); a new one then starts.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>

#include "data/game_state.h"
#include "data/halt.h"
#include "flow/round_loop.h"
#include "flow/startup.h"
#include "platform/headless/headless_host.h"
#include "rules/movement.h"
#include "screen/panels.h"

namespace {

namespace fs = std::filesystem;

// Block letters, street numbers, yes and no, and Enter to close a typed number.
constexpr std::string_view kAnswers = "abcdefghijklmnop1234yn\r";

class AutoPlayer : public HeadlessHost {
 public:
  AutoPlayer() { SetTextLog(nullptr); }
  std::uint8_t ReadKey() override {
    seed_ = seed_ * 1103515245u + 12345u;
    return static_cast<std::uint8_t>(kAnswers[(seed_ >> 16) % kAnswers.size()]);
  }
  bool KeyPressed() override { return true; }

 private:
  std::uint32_t seed_ = 1;
};

void NewBenchGame() {
  gs = GameState{};
  StartUp();
  gs.playerCount = 4;
  gs.playersLeft = 4;
  gs.squareCount = 16;
  gs.capLevel = 2;
  gs.publicCount = 4;
  gs.gameNumber = "Bench";
  for (int t = 1; t <= gs.publicCount; ++t) gs.publicPos[t] = 1;
  for (int p = 1; p <= gs.playerCount; ++p) {
    gs.playerName[p] = "P" + std::to_string(p);
    gs.cash[p] = 400;
    gs.loan[p] = 200;
  }
  DrawBoard();
  SelectPanel(3);
  ClearPanel();
}

void BM_PlayRound(benchmark::State& state) {
  AutoPlayer host;
  const fs::path previous = fs::current_path();
  const fs::path dir = fs::temp_directory_path() / ("bench-whole-game-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  fs::copy_file(fs::path(ASSETS_DIR) / "STREETS.DAT", dir / "STREETS.DAT",
                fs::copy_options::overwrite_existing);
  fs::current_path(dir);
  NewBenchGame();
  std::int64_t games = 0;
  for (auto _ : state) {
    PlayRound();
    if (gs.quitRequested || gs.playersLeft == 0 || !AnyLiveSquare()) {
      state.PauseTiming();
      ++games;
      NewBenchGame();
      state.ResumeTiming();
    }
  }
  state.counters["rounds/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["games"] = static_cast<double>(games);
  state.counters["rounds/game"] =
      static_cast<double>(state.iterations()) / static_cast<double>(std::max<std::int64_t>(games, 1));
  exitHandler = nullptr;
  fs::current_path(previous);
  fs::remove_all(dir);
}

}  // namespace

BENCHMARK(BM_PlayRound)->Unit(benchmark::kMicrosecond);
