/*
 * Runs a game without a screen or real time: keys come from a queue, and waits only add to a
 * counter. Constructing the host puts it and its text log in force, and destroying it clears both,
 * so two hosts should not overlap.
 */
#include "platform/headless/headless_host.h"

#include "screen/graphics/framebuffer.h"
#include "screen/graphics/png.h"

namespace {

// A game polling KeyPressed with an empty script gets this much virtual time before the test fails.
constexpr std::uint64_t kIdleLimitMs = 10 * 60 * 1000;
constexpr unsigned kPollMs = 5;

}  // namespace

HeadlessHost::HeadlessHost() {
  SetTextLog(&textLog_);
  UseHost(this);
}

HeadlessHost::~HeadlessHost() {
  SetTextLog(nullptr);
  UseHost(nullptr);
}

void HeadlessHost::TypeKeys(std::string_view bytes) {
  // A 0 byte is kept only if the view has an explicit length; one made from a plain C string ends
  // before it.
  for (const char c : bytes) keys_.push_back(static_cast<std::uint8_t>(c));
}

void HeadlessHost::TypeKey(std::uint8_t byte) {
  keys_.push_back(byte);
}

bool HeadlessHost::Drew(std::string_view text, bool partial) const {
  for (const auto& drawn : textLog_) {
    if (partial ? drawn.text.find(text) != std::string::npos : drawn.text == text) return true;
  }
  return false;
}

bool HeadlessHost::SavePng(const std::string& path) const {
  return WriteScreenPng(Screen(), path);
}

bool HeadlessHost::OpenGraphics(std::string& reason) {
  if (!failOpen_.empty()) {
    reason = failOpen_;
    return false;
  }
  graphicsOpen_ = true;
  return true;
}

void HeadlessHost::CloseGraphics() {
  graphicsOpen_ = false;
}

std::string HeadlessHost::LastTexts() const {
  std::string texts;
  // The test keeps the unsigned subtraction from wrapping when fewer than six texts are logged;
  // with 8, it starts at index 2.
  const std::size_t from = textLog_.size() > 6 ? textLog_.size() - 6 : 0;
  for (std::size_t i = from; i < textLog_.size(); ++i) texts += " \"" + textLog_[i].text + "\"";
  return texts;
}

std::uint8_t HeadlessHost::ReadKey() {
  if (keys_.empty()) {
    throw ScriptExhausted("ReadKey waited with no scripted key left; last texts drawn:" + LastTexts());
  }
  const std::uint8_t key = keys_.front();
  keys_.pop_front();
  // Only a key taken restarts the idle count.
  idleSinceMs_ = nowMs_;
  return key;
}

bool HeadlessHost::KeyPressed() {
  if (!keys_.empty()) return true;
  // Each empty poll costs 5 ms, so a loop of polls alone throws on poll 120001, once 600000 ms are
  // exceeded. Time from Delay and KeyWithin counts towards the limit too, though neither throws.
  nowMs_ += kPollMs;
  if (nowMs_ - idleSinceMs_ > kIdleLimitMs) {
    throw ScriptExhausted("KeyPressed polled with no scripted key left; last texts drawn:" + LastTexts());
  }
  return false;
}

bool HeadlessHost::KeyWithin(unsigned milliseconds) {
  if (!keys_.empty()) return true;
  nowMs_ += milliseconds;
  return false;
}

void HeadlessHost::Delay(unsigned milliseconds) {
  nowMs_ += milliseconds;
}

void HeadlessHost::Sound(unsigned hertz) {
  soundHertz_ = static_cast<int>(hertz);
}

void HeadlessHost::NoSound() {
  soundHertz_ = 0;
}

std::uint32_t HeadlessHost::TimeOfDaySeed() {
  return static_cast<std::uint32_t>(nowMs_ / 10);
}
