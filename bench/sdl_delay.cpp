// Delay on the SDL host: ten delays of 100 ms with a frame drawn and presented between them, as in the
// dice animation. Reports how far the whole run ends behind 1000 ms (drift) and the worst single delay's
// excess. Runs on SDL's dummy video driver unless SDL_VIDEODRIVER names another.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "screen/graphics/crt.h"
#include "screen/graphics/graph.h"
#include "screen/sdl/sdl_host.h"

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsBetween(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

void BM_DelaySequence(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  const auto host = MakeSdlHost();
  UseHost(host.get());
  InitGraph(3, 1, "");
  if (GraphResult() != grOk) {
    state.SkipWithError("no window");
    return;
  }
  double drift = 0, worstExcess = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    auto previous = start;
    for (int frame = 0; frame < 10; ++frame) {
      SetFillStyle(SolidFill, frame % 16);
      Bar(200, 175, 253, 222);
      Delay(100);
      const auto now = Clock::now();
      worstExcess = std::max(worstExcess, MillisecondsBetween(previous, now) - 100);
      previous = now;
    }
    drift = std::max(drift, MillisecondsBetween(start, previous) - 1000);
  }
  CloseGraph();
  UseHost(nullptr);
  state.counters["drift_ms"] = drift;
  state.counters["worst_excess_ms"] = worstExcess;
}
BENCHMARK(BM_DelaySequence)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

}  // namespace
