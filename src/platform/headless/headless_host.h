#pragma once
// The host of the tests: keys from a script, a virtual clock, the screen kept in memory with a log of the
// texts drawn. A test sets the values of Random with a ScriptedRandom (scripted_random.h).

#include <cstdint>
#include <deque>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "screen/graphics/graph.h"
#include "screen/graphics/host.h"

// Thrown when the game waits for a key and the script has none left.
class ScriptExhausted : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class HeadlessHost : public Host {
 public:
  HeadlessHost();
  ~HeadlessHost() override;

  // Adds key bytes to the script; an extended key is two bytes, 0 and its scan code.
  void TypeKeys(std::string_view bytes);
  void TypeKey(std::uint8_t byte);
  std::size_t KeysLeft() const { return keys_.size(); }

  std::uint64_t Now() const { return nowMs_; }  // virtual milliseconds since the host was made
  const std::vector<DrawnText>& TextLog() const { return textLog_; }
  void ClearTextLog() { textLog_.clear(); }
  // True when some logged text equals (or, with partial, contains) the given text.
  bool Drew(std::string_view text, bool partial = false) const;
  bool SavePng(const std::string& path) const;

  int SoundHertz() const { return soundHertz_; }
  bool GraphicsOpen() const { return graphicsOpen_; }
  // The questions the game asked the keyboard, in order (Asking).
  const std::vector<Question>& Asked() const { return asked_; }
  // Makes OpenGraphics fail with this reason.
  void FailOpen(std::string reason) { failOpen_ = std::move(reason); }

  bool OpenGraphics(std::string& reason) override;
  void CloseGraphics() override;
  std::uint8_t ReadKey() override;
  bool KeyPressed() override;
  // A wait with a time limit ends by itself: the virtual clock runs on by that time when no key is left.
  bool KeyWithin(unsigned milliseconds) override;
  void Delay(unsigned milliseconds) override;
  void Sound(unsigned hertz) override;
  void NoSound() override;
  std::uint32_t TimeOfDaySeed() override;
  void Asking(Question question) override { asked_.push_back(question); }

 private:
  std::string LastTexts() const;

  std::deque<std::uint8_t> keys_;
  std::vector<DrawnText> textLog_;
  std::vector<Question> asked_;
  std::uint64_t nowMs_ = 0;
  std::uint64_t idleSinceMs_ = 0;
  int soundHertz_ = 0;
  bool graphicsOpen_ = false;
  std::string failOpen_;
};
