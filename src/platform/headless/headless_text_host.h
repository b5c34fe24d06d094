#pragma once
// The text screen of the tests: keys from a script, the cells read back as text.

#include <cstdint>
#include <deque>
#include <stdexcept>
#include <string>
#include <string_view>

#include "screen/text/text_screen.h"

// Thrown when the program waits for a key and the script has none left.
class TextScriptExhausted : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class HeadlessTextHost : public TextHost {
 public:
  // Starts from a new screen and puts itself in force.
  HeadlessTextHost();
  ~HeadlessTextHost() override;

  // Adds key bytes to the script; a key without a character is two bytes, 0 and its scan code.
  void TypeKeys(std::string_view bytes);
  std::size_t KeysLeft() const { return keys_.size(); }

  // The bytes of a screen row (1..25), 80 of them, or `length` of them from column x.
  static std::string Row(int y);
  static std::string TextAt(int x, int y, int length);

  std::uint8_t ReadKey(const TextScreenState& screen) override;

 private:
  std::deque<std::uint8_t> keys_;
};
