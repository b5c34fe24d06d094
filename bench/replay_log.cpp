// Catching up with a room: a log of 200 rounds (four people on four blocks, one of them a computer player
// from round 1, as the relay orders the keys) played from its start at full speed, delays left out, as a
// device that joins the room late plays it. The log is recorded once, from a live game at one headless
// machine; each iteration plays it whole, from the start-up to the exit menu's Done.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/game_state.h"
#include "data/halt.h"
#include "flow/play_game.h"
#include "online/log_player.h"
#include "online/recorded_feed.h"
#include "online/room_recorder.h"
#include "platform/headless/headless_host.h"
#include "players/computer_players.h"
#include "screen/graphics/graph.h"

namespace {

namespace fs = std::filesystem;

constexpr int kRounds = 200;

std::vector<std::string> RecordRoom(HeadlessHost& machine) {
  RoomRecorder recorder(machine, {.seed = 11,
                                  .blocks = 4,
                                  .names = {"Ann", "Bob", "Cy", "[Cpu"},
                                  .devices = {"dev-a", "dev-b", "dev-c", "dev-a"},
                                  .watchers = {"dev-w"},
                                  .rounds = kRounds});
  gs = GameState{};
  ComputerPlayers computer;
  UseAnswerer(&computer);
  UseHost(&recorder);
  PlayGame();
  UseAnswerer(nullptr);
  return recorder.Lines();
}

void BM_CatchUpWithALog(benchmark::State& state) {
  const fs::path previous = fs::current_path();
  const fs::path dir = fs::temp_directory_path() / ("bench-replay-log-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  fs::copy_file(fs::path(ASSETS_DIR) / "STREETS.DAT", dir / "STREETS.DAT",
                fs::copy_options::overwrite_existing);
  fs::current_path(dir);
  HeadlessHost machine;
  SetTextLog(nullptr);
  const std::vector<std::string> lines = RecordRoom(machine);
  std::int64_t rounds = 0;
  for (auto _ : state) {
    RecordedFeed feed(lines);
    LogPlayer player(machine, feed);
    gs = GameState{};
    ComputerPlayers computer;
    UseAnswerer(&computer);
    UseHost(&player);
    PlayGame();
    UseAnswerer(nullptr);
    rounds += gs.roundNumber;
  }
  UseHost(&machine);
  state.counters["rounds/s"] = benchmark::Counter(static_cast<double>(rounds), benchmark::Counter::kIsRate);
  state.counters["rounds/log"] = static_cast<double>(gs.roundNumber);
  state.counters["entries/log"] = static_cast<double>(lines.size());
  exitHandler = nullptr;
  fs::current_path(previous);
  fs::remove_all(dir);
}

}  // namespace

BENCHMARK(BM_CatchUpWithALog)->Unit(benchmark::kMillisecond);
