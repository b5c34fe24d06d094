#include "platform/sdl/sdl_host.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <stdexcept>
#include <thread>

#include "data/halt.h"
#include "platform/sdl/sdl_keys.h"
#include "platform/sdl/sdl_sound.h"
#include "platform/sdl/sdl_window.h"
#include "screen/graphics/framebuffer.h"
#include "screen/graphics/pacing.h"
#include "screen/graphics/png.h"
#include "screen/graphics/screen_presenter.h"

namespace {

using Clock = DelayPacer::Clock;

// KeyPressed with no key waiting sleeps in the event wait this long, ended at once by a key: a loop that
// tests for a key wakes four times a second and still sees the key as it comes.
constexpr std::chrono::milliseconds kKeyPressedWait{250};

// Saves the screen under the next free name screen0001.png, screen0002.png, ... in the current directory.
void SaveScreenshot() {
  for (int n = 1; n <= 9999; ++n) {
    char name[32];
    std::snprintf(name, sizeof name, "screen%04d.png", n);
    std::error_code error;
    if (std::filesystem::exists(name, error) || error) continue;
    if (!WriteScreenPng(Screen(), name)) std::fprintf(stderr, "Could not write %s\n", name);
    return;
  }
}

class SdlHost : public Host {
 public:
  bool OpenGraphics(std::string& reason) override {
    presenter_.ShowAgain();
    return window_.Open(reason);
  }

  void CloseGraphics() override { window_.Close(); }

  std::uint8_t ReadKey() override {
    if (!window_.IsOpen()) throw std::logic_error("ReadKey without a window");
    TakeEvents();
    PresentIfChanged();
    while (keys_.empty()) {
      WaitForEvent(speaker_.CloseWhenQuiet());
      TakeEvents();
      PresentIfChanged();
    }
    const std::uint8_t key = keys_.front();
    keys_.pop_front();
    return key;
  }

  bool KeyPressed() override { return WaitForKey(kKeyPressedWait); }

  bool KeyWithin(unsigned ms) override { return WaitForKey(std::chrono::milliseconds(ms)); }

  void Delay(unsigned ms) override {
    const auto deadline = pacer_.Deadline(ms);
    for (;;) {
      TakeEvents();
      PresentIfChanged();
      speaker_.CloseWhenQuiet();
      const auto left = deadline - Clock::now();
      if (left <= Clock::duration::zero()) return;
      if (left >= std::chrono::milliseconds(1)) {
        WaitForEvent(static_cast<int>(std::chrono::floor<std::chrono::milliseconds>(left).count()));
      } else {
        std::this_thread::sleep_until(deadline);
      }
    }
  }

  void Sound(unsigned hertz) override { speaker_.Start(hertz); }
  void NoSound() override { speaker_.Stop(); }

  std::uint32_t TimeOfDaySeed() override { return TimeOfDayHundredths(); }

 private:
  // Sleeps in the event wait until a key byte is waiting, at most the time given; true when one is.
  bool WaitForKey(std::chrono::milliseconds wait) {
    TakeEvents();
    PresentIfChanged();
    const auto deadline = Clock::now() + wait;
    while (keys_.empty()) {
      speaker_.CloseWhenQuiet();
      const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
      if (left <= 0) break;
      WaitForEvent(static_cast<int>(left));
      TakeEvents();
      PresentIfChanged();
    }
    return !keys_.empty();
  }

  // Waits up to the timeout (milliseconds, negative: none) for an event and handles it; true when one
  // came. Without a window just sleeps.
  bool WaitForEvent(int timeoutMs) {
    if (!window_.IsOpen()) {
      std::this_thread::sleep_for(std::chrono::milliseconds(std::max(timeoutMs, 0)));
      return false;
    }
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, timeoutMs) == 0) {
      if (timeoutMs < 0) throw std::runtime_error(SDL_GetError());
      return false;
    }
    Handle(event);
    return true;
  }

  void TakeEvents() {
    if (!window_.IsOpen()) return;
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) Handle(event);
  }

  void Handle(const SDL_Event& event) {
    switch (event.type) {
      case SDL_QUIT:
        throw ProgramHalt{0, {}};
      case SDL_KEYDOWN: {
        const SDL_Keycode key = event.key.keysym.sym;
        const std::uint16_t modifiers = event.key.keysym.mod;
        if (key == SDLK_PRINTSCREEN) {
          if (event.key.repeat == 0) SaveScreenshot();
        } else if ((key == SDLK_RETURN || key == SDLK_KP_ENTER) && (modifiers & KMOD_ALT) != 0) {
          if (event.key.repeat == 0) window_.ToggleFullscreen();
        } else {
          for (const std::uint8_t byte : KeyDownBytes(key, modifiers)) keys_.push_back(byte);
        }
        break;
      }
      case SDL_TEXTINPUT:
        for (const std::uint8_t byte : TextInputBytes(event.text.text)) keys_.push_back(byte);
        break;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
            event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
          presenter_.ShowAgain();
        }
        break;
      case SDL_RENDER_TARGETS_RESET:
      case SDL_RENDER_DEVICE_RESET:
        presenter_.ShowAgain();
        break;
      default:
        break;
    }
  }

  void PresentIfChanged() {
    if (!window_.IsOpen()) return;
    presenter_.PresentIfChanged(Screen(), [this](const Framebuffer& screen) { window_.Present(screen); });
  }

  // Ends SDL after the window and the speaker have closed.
  struct SdlLifetime {
    ~SdlLifetime() { SDL_Quit(); }
  } sdl_;
  SdlWindow window_;
  SquareWave speaker_;
  std::deque<std::uint8_t> keys_;
  ScreenPresenter presenter_;
  DelayPacer pacer_;
};

}  // namespace

std::unique_ptr<Host> MakeSdlHost() {
  return std::make_unique<SdlHost>();
}
