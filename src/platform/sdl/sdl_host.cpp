#include "platform/sdl/sdl_host.h"

#include <SDL.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <deque>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <thread>

#include "data/halt.h"
#include "platform/sdl/sdl_keys.h"
#include "platform/sdl/sdl_sound.h"
#include "platform/sdl/sdl_window.h"
#include "screen/graphics/framebuffer.h"
#include "screen/graphics/pacing.h"
#include "screen/graphics/png.h"
#include "screen/graphics/screen_notice.h"
#include "screen/graphics/screen_presenter.h"

namespace {

using Clock = DelayPacer::Clock;

// KeyPressed with no key waiting sleeps in the event wait this long, ended at once by a key: a loop that
// tests for a key wakes four times a second and still sees the key as it comes.
constexpr std::chrono::milliseconds kKeyPressedWait{250};

// How long a notice over the window's foot stays.
constexpr std::chrono::seconds kNoticeTime{4};

// Saves the screen under the next free name screen0001.png, screen0002.png, ... in the current directory;
// returns what went wrong, or nothing.
std::string SaveScreenshot() {
  for (int n = 1; n <= 9999; ++n) {
    char name[32];
    std::snprintf(name, sizeof name, "screen%04d.png", n);
    std::error_code error;
    if (std::filesystem::exists(name, error) || error) continue;
    errno = 0;
    if (WriteScreenPng(Screen(), name)) return {};
    const int reason = errno;
    return std::string("Screenshot not saved: ") + name +
           (reason != 0 ? std::string(": ") + std::strerror(reason) : "");
  }
  return "Screenshot not saved: screen0001.png to screen9999.png are taken";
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
      WaitForEvent(WithinNotice(speaker_.CloseWhenQuiet()));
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
        WaitForEvent(
            WithinNotice(static_cast<int>(std::chrono::floor<std::chrono::milliseconds>(left).count())));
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
      WaitForEvent(WithinNotice(static_cast<int>(left)));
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
          if (event.key.repeat == 0) TakeScreenshot();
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

  // A failed screenshot is told on stderr and over the window's foot for a few seconds.
  void TakeScreenshot() {
    notice_ = SaveScreenshot();
    if (notice_.empty()) return;
    std::fprintf(stderr, "%s\n", notice_.c_str());
    noticeUntil_ = Clock::now() + kNoticeTime;
    presenter_.ShowAgain();
  }

  // A wait of the given milliseconds (negative: none) cut to the time the notice has left.
  int WithinNotice(int timeoutMs) const {
    if (notice_.empty()) return timeoutMs;
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(noticeUntil_ - Clock::now()).count();
    const int noticeMs = static_cast<int>(std::max<long long>(left, 0));
    return timeoutMs < 0 ? noticeMs : std::min(timeoutMs, noticeMs);
  }

  void PresentIfChanged() {
    if (!window_.IsOpen()) return;
    if (!notice_.empty() && Clock::now() >= noticeUntil_) {
      notice_.clear();
      presenter_.ShowAgain();
    }
    presenter_.PresentIfChanged(Screen(), [this](const Framebuffer& screen) {
      if (notice_.empty()) {
        window_.Present(screen);
      } else {
        window_.Present(WithNotice(screen, notice_));
      }
    });
  }

  // Ends SDL after the window and the speaker have closed.
  struct SdlLifetime {
    ~SdlLifetime() { SDL_Quit(); }
  } sdl_;
  SdlWindow window_;
  SquareWave speaker_;
  std::deque<std::uint8_t> keys_;
  ScreenPresenter presenter_;
  std::string notice_;
  Clock::time_point noticeUntil_;
  DelayPacer pacer_;
};

}  // namespace

std::unique_ptr<Host> MakeSdlHost() {
  return std::make_unique<SdlHost>();
}
