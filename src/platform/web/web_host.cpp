#include "platform/web/web_host.h"

#include <emscripten.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <optional>
#include <string>

#include "platform/web/key_poll_pacer.h"
#include "platform/web/keypad_keys.h"
#include "platform/web/web_key_queue.h"
#include "screen/graphics/framebuffer.h"
#include "screen/graphics/pacing.h"
#include "screen/graphics/screen_presenter.h"
#include "screen/screen_words.h"

namespace {

using Clock = DelayPacer::Clock;

// KeyPressed with no key waiting sleeps unless a key comes first, which ends the sleep at once: half a
// second, and in a loop that only tests for a key ever longer, up to 8 s. Each wake-up unwinds and
// rewinds the stack and costs the page about a millisecond, so such a loop soon costs no more than a page
// that only awaits a key.
constexpr unsigned kKeyPressedFirstSleepMs = 500;
constexpr unsigned kKeyPressedLongestSleepMs = 8000;
// A shorter Delay is a frame of an animation (the dice rolling, the lucky dip's flash): its words would
// flood a screen reader, so they go to the page at the next longer wait.
constexpr unsigned kAnimationFrameMs = 200;

// The time of day from the page's clock: the C library's localtime reads the time zone first, a few
// milliseconds before the first frame.
EM_JS(int, web_time_of_day_hundredths, (), {
  const now = new Date();
  return ((now.getHours() * 60 + now.getMinutes()) * 60 + now.getSeconds()) * 100 +
         Math.floor(now.getMilliseconds() / 10);
});
EM_JS(int, web_open_screen, (), { return Module.openScreen() ? 1 : 0; });
EM_JS(void, web_close_screen, (), { Module.closeScreen(); });
EM_JS(void, web_show_pixels, (const std::uint8_t* rgba, int width, int height),
      { Module.showPixels(HEAPU8.subarray(rgba, rgba + width * height * 4), width, height); });
EM_JS(void, web_start_tone, (int hertz), { Module.startTone(hertz); });
EM_JS(void, web_stop_tone, (), { Module.stopTone(); });
// Module.showQuestion (page/program_api.js): the keys of the question (none: nothing is asked), their
// words, and the characters a text answer takes (maxLength 0: not a text).
EM_JS(void, web_show_question,
      (const char* keys, const char* words, int low, int high, int maxLength, int capitalFirst),
      { Module.showQuestion(UTF8ToString(keys), UTF8ToString(words), low, high, maxLength, capitalFirst); });
// Module.showWords (page/program_api.js): the screen in words, each part's lines.
EM_JS(void, web_show_words,
      (const char* message, const char* deed, const char* dip, const char* turn, const char* dice), {
        Module.showWords({
          message : UTF8ToString(message),
          deed : UTF8ToString(deed),
          dip : UTF8ToString(dip),
          turn : UTF8ToString(turn),
          dice : UTF8ToString(dice)
        });
      });

class WebHost : public Host {
 public:
  bool OpenGraphics(std::string& reason) override {
    open_ = web_open_screen() != 0;
    if (!open_) reason = "the page has no 2D canvas#screen";
    presenter_.ShowAgain();
    return open_;
  }

  void CloseGraphics() override {
    if (open_) web_close_screen();
    open_ = false;
  }

  std::uint8_t ReadKey() override {
    keyPolls_.Restart();
    PresentIfChanged();
    ShowAsked();
    PassWords();
    while (!WaitForWebKey(-1)) {
    }
    asked_.reset();
    return TakeWebKey();
  }

  bool KeyPressed() override {
    if (PresentIfChanged()) keyPolls_.Restart();
    ShowAsked();
    PassWords();
    return WebKeyWaiting() || WaitForWebKey(keyPolls_.NextSleepMs());
  }

  bool KeyWithin(unsigned ms) override {
    keyPolls_.Restart();
    PresentIfChanged();
    ShowAsked();
    PassWords();
    if (WebKeyWaiting() || WaitForWebKey(ms)) return true;
    asked_.reset();  // answered without the keyboard
    return false;
  }

  void Delay(unsigned ms) override {
    keyPolls_.Restart();
    const auto deadline = pacer_.Deadline(ms);
    PresentIfChanged();
    ShowAsked();
    if (ms >= kAnimationFrameMs) PassWords();
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left > 0) emscripten_sleep(static_cast<unsigned>(left));
  }

  void Sound(unsigned hertz) override {
    keyPolls_.Restart();
    web_start_tone(static_cast<int>(hertz));
  }

  void NoSound() override {
    keyPolls_.Restart();
    web_stop_tone();
  }

  std::uint32_t TimeOfDaySeed() override { return static_cast<std::uint32_t>(web_time_of_day_hundredths()); }

  // The question the next key read answers, shown at the wait; a KeyPressed loop asks again at every poll.
  void Asking(Question question) override { asked_ = question; }

 private:
  // The keypad offers the keys of the question the game waits for, and none at a wait where it asks
  // nothing (a Delay, a computer player's turn, a key already read): a tap then would answer a question
  // not yet asked. Told only what changed.
  void ShowAsked() {
    const std::string_view keys = asked_ ? KeypadKeys(*asked_, OfferNow()) : std::string_view{};
    const std::size_t count =
        keys.empty() ? 0 : static_cast<std::size_t>(std::count(keys.begin(), keys.end(), ' ')) + 1;
    const std::string words = asked_ ? KeypadWords(*asked_, count) : std::string{};
    const bool text = asked_ && KindOf(*asked_) == AnswerKind::text;
    if (keys == shownKeys_ && words == shownWords_ && text == shownText_) return;
    shownKeys_ = keys;
    shownWords_ = words;
    shownText_ = text;
    const TextRule rule = text ? RowOf(*asked_).text : TextRule{};
    web_show_question(shownKeys_.c_str(), shownWords_.c_str(), rule.low, rule.high, rule.maxLength,
                      rule.capitalFirst ? 1 : 0);
  }

  // The page is told the screen's words when they changed.
  void PassWords() {
    const Words now = words_.Now();
    if (now == passedWords_) return;
    passedWords_ = now;
    web_show_words(now.message.c_str(), now.deed.c_str(), now.dip.c_str(), now.turn.c_str(),
                   now.dice.c_str());
  }

  // Shows the screen when it changed since it was last shown; true when it did.
  bool PresentIfChanged() {
    return open_ &&
           presenter_.PresentIfChanged(Screen(), [this](const Framebuffer& screen) { Show(screen); });
  }

  // The page's way of showing pixels: RGBA bytes on its canvas.
  void Show(const Framebuffer& screen) {
    // Each of the 16 colours as the four bytes R, G, B, A in memory (WebAssembly is little-endian).
    std::array<std::uint32_t, 16> shown{};
    for (std::size_t index = 0; index < shown.size(); ++index) {
      const std::uint32_t rgb = ShownColor(screen, static_cast<std::uint8_t>(index));
      shown[index] = 0xFF000000u | (rgb & 0xFF) << 16 | (rgb & 0xFF00) | rgb >> 16;
    }
    for (std::size_t i = 0; i < screen.pixels.size(); ++i) rgba_[i] = shown[screen.pixels[i] & 15];
    web_show_pixels(reinterpret_cast<const std::uint8_t*>(rgba_.data()), kScreenWidth, kScreenHeight);
  }

  bool open_ = false;
  ScreenPresenter presenter_;
  DelayPacer pacer_;
  KeyPollPacer keyPolls_{kKeyPressedFirstSleepMs, kKeyPressedLongestSleepMs};
  std::optional<Question> asked_;
  std::string shownKeys_;
  std::string shownWords_;
  bool shownText_ = false;
  ScreenWords words_;
  Words passedWords_;
  std::array<std::uint32_t, kScreenWidth * kScreenHeight> rgba_{};
};

}  // namespace

std::unique_ptr<Host> MakeWebHost() {
  return std::make_unique<WebHost>();
}
