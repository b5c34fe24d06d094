// Time to draw the whole start-up screen on the headless host: the frame, a 64-square board and six
// player status lines.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "data/game_state.h"
#include "flow/startup.h"
#include "platform/headless/headless_host.h"
#include "screen/graphics/graph.h"
#include "screen/panels.h"

namespace {

void BM_DrawStartUpScreen(benchmark::State& state) {
  HeadlessHost host;
  const auto previousDir = std::filesystem::current_path();
  std::filesystem::current_path(ASSETS_DIR);
  gs = GameState{};
  StartUp();
  std::filesystem::current_path(previousDir);
  gs.playerCount = 6;
  gs.squareCount = 64;
  for (int p = 1; p <= 6; ++p) {
    gs.playerName[p] = "Player " + std::to_string(p);
    gs.cash[p] = 12345 * p;
  }
  for (auto _ : state) {
    SelectPanel(1);
    ClearPanel();
    DrawFrame();
    DrawBoard();
    SelectPanel(2);
    for (int p = 1; p <= 6; ++p) {
      gs.currentPlayer = static_cast<std::uint8_t>(p);
      DrawPlayerLine(14, 2);
    }
    benchmark::ClobberMemory();
  }
  ShutDown();
}
BENCHMARK(BM_DrawStartUpScreen)->Unit(benchmark::kMicrosecond);

}  // namespace
