// Waits on the SDL host. Delay: ten delays of 100 ms with a frame drawn and presented between them, as in
// the dice animation; reports how far the whole run ends behind 1000 ms (drift) and the worst single
// delay's excess. KeyPressed: a second of testing for a key with none coming, as the game does at the
// winner's announcement, after a beep and the few seconds in which the speaker closes; the process's CPU
// time (all its threads, SDL's audio thread included) against the real time is the share of a core it
// costs. Runs on SDL's dummy video driver unless
// SDL_VIDEODRIVER names another (SDL_VIDEODRIVER=x11 under Xvfb for the real window's waits).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "platform/sdl/sdl_host.h"
#include "screen/graphics/crt.h"
#include "screen/graphics/graph.h"

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsBetween(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

bool OpenWindow(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  InitGraph(3, 1, "");
  if (GraphResult() == grOk) return true;
  state.SkipWithError("no window");
  return false;
}

void BM_DelaySequence(benchmark::State& state) {
  const auto host = MakeSdlHost();
  UseHost(host.get());
  if (!OpenWindow(state)) return;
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

void BM_KeyPressedIdle(benchmark::State& state) {
  const auto host = MakeSdlHost();
  UseHost(host.get());
  if (!OpenWindow(state)) return;
  Sound(880);
  Delay(200);
  NoSound();
  for (const auto quiet = Clock::now() + std::chrono::seconds(4); Clock::now() < quiet;) KeyPressed();
  long polls = 0;
  for (auto _ : state) {
    const auto end = Clock::now() + std::chrono::seconds(1);
    while (Clock::now() < end && !KeyPressed()) ++polls;
  }
  CloseGraph();
  UseHost(nullptr);
  state.counters["polls_per_s"] = benchmark::Counter(static_cast<double>(polls), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_KeyPressedIdle)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

}  // namespace
