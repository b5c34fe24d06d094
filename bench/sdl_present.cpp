// One present of the 640 x 350 screen: the conversion to the shown colours, then the upload, the whole-factor
// up-scale and the smooth reduction to the window. Runs on SDL's dummy video driver unless SDL_VIDEODRIVER
// names another (SDL_VIDEODRIVER=x11 under Xvfb shows the real window's path).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/sdl/sdl_window.h"
#include "screen/graphics/framebuffer.h"

namespace {

Framebuffer TestScreen() {
  Framebuffer screen;
  screen.backgroundColor = 2;
  for (std::size_t i = 0; i < screen.pixels.size(); ++i)
    screen.pixels[i] = static_cast<std::uint8_t>(i / 7 % 16);
  return screen;
}

void BM_ConvertScreen(benchmark::State& state) {
  const Framebuffer screen = TestScreen();
  std::vector<std::uint32_t> argb(kScreenWidth * kScreenHeight);
  for (auto _ : state) {
    ConvertScreen(screen, argb.data(), kScreenWidth);
    benchmark::DoNotOptimize(argb.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ConvertScreen);

void BM_Present(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  SdlWindow window;
  std::string reason;
  if (!window.Open(reason)) {
    state.SkipWithError(("no window: " + reason).c_str());
    return;
  }
  Framebuffer screen = TestScreen();
  for (auto _ : state) {
    ++screen.pixels[0];
    window.Present(screen);
  }
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(window.Renderer(), &info);
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(window.Renderer(), &width, &height);
  state.SetLabel(std::string(SDL_GetCurrentVideoDriver()) + ", " + info.name + ", " + std::to_string(width) +
                 " x " + std::to_string(height));
}
BENCHMARK(BM_Present)->Unit(benchmark::kMillisecond);

}  // namespace
