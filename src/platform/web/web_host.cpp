#include "platform/web/web_host.h"

#include <emscripten.h>

#include <array>
#include <chrono>
#include <string>

#include "data/game_state.h"
#include "platform/web/keypad_keys.h"
#include "platform/web/web_key_queue.h"
#include "screen/graphics/framebuffer.h"
#include "screen/graphics/pacing.h"

namespace {

using Clock = DelayPacer::Clock;

// KeyPressed with no key waiting sleeps this long unless a key comes first, which ends the sleep at once.
// Each wake-up unwinds and rewinds the stack and costs the page about half a millisecond: a loop that tests
// for a key twice a second stays near the CPU of a page that only awaits a key.
constexpr double kKeyPressedYieldMs = 500;

EM_JS(int, web_open_screen, (), { return Module.openScreen() ? 1 : 0; });
EM_JS(void, web_close_screen, (), { Module.closeScreen(); });
EM_JS(void, web_show_pixels, (const std::uint8_t* rgba, int width, int height),
      { Module.showPixels(HEAPU8.subarray(rgba, rgba + width * height * 4), width, height); });
EM_JS(void, web_start_tone, (int hertz), { Module.startTone(hertz); });
EM_JS(void, web_stop_tone, (), { Module.stopTone(); });
// Module.showQuestion is the keypad's (page/keypad.js): the keys of the question, and whether it takes text.
EM_JS(void, web_show_question, (const char* keys, int text),
      { Module.showQuestion(UTF8ToString(keys), Boolean(text)); });

class WebHost : public Host {
 public:
  bool OpenGraphics(std::string& reason) override {
    open_ = web_open_screen() != 0;
    if (!open_) reason = "the page has no 2D canvas#screen";
    needPresent_ = true;
    return open_;
  }

  void CloseGraphics() override {
    if (open_) web_close_screen();
    open_ = false;
  }

  std::uint8_t ReadKey() override {
    PresentIfChanged();
    while (!WaitForWebKey(-1)) {
    }
    return TakeWebKey();
  }

  bool KeyPressed() override {
    PresentIfChanged();
    return WebKeyWaiting() || WaitForWebKey(kKeyPressedYieldMs);
  }

  bool KeyWithin(unsigned ms) override {
    PresentIfChanged();
    return WebKeyWaiting() || WaitForWebKey(ms);
  }

  void Delay(unsigned ms) override {
    const auto deadline = pacer_.Deadline(ms);
    PresentIfChanged();
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left > 0) emscripten_sleep(static_cast<unsigned>(left));
  }

  void Sound(unsigned hertz) override { web_start_tone(static_cast<int>(hertz)); }
  void NoSound() override { web_stop_tone(); }

  std::uint32_t TimeOfDaySeed() override { return TimeOfDayHundredths(); }

  // The keypad shows the keys of the last question asked of the people; a KeyPressed loop asks again at
  // every poll, which changes nothing.
  void Asking(Question question) override {
    const std::string_view keys = KeypadKeys(question, gs.squareCount, gs.playerCount);
    if (keys == shownKeys_) return;
    shownKeys_ = keys;
    web_show_question(shownKeys_.c_str(), KindOf(question) == AnswerKind::text ? 1 : 0);
  }

 private:
  void PresentIfChanged() {
    const Framebuffer& screen = Screen();
    if (!open_ || (!needPresent_ && screen.changes == presentedChanges_)) return;
    for (std::size_t i = 0; i < screen.pixels.size(); ++i) {
      const std::uint32_t rgb = ShownColor(screen, screen.pixels[i]);
      rgba_[4 * i] = static_cast<std::uint8_t>(rgb >> 16);
      rgba_[4 * i + 1] = static_cast<std::uint8_t>(rgb >> 8);
      rgba_[4 * i + 2] = static_cast<std::uint8_t>(rgb);
      rgba_[4 * i + 3] = 255;
    }
    web_show_pixels(rgba_.data(), kScreenWidth, kScreenHeight);
    presentedChanges_ = screen.changes;
    needPresent_ = false;
  }

  bool open_ = false;
  bool needPresent_ = true;
  std::uint64_t presentedChanges_ = 0;
  DelayPacer pacer_;
  std::string shownKeys_;
  std::array<std::uint8_t, 4 * kScreenWidth * kScreenHeight> rgba_{};
};

}  // namespace

std::unique_ptr<Host> MakeWebHost() {
  return std::make_unique<WebHost>();
}
