#pragma once
// A host that plays like a monkey: every key and every Random value comes from a seeded generator, keys
// biased towards what the prompts take. It watches the game as it goes: the state is checked at every key
// read and at the start of every turn, and a prompt that takes too many keys, a turn or a game that never
// ends, or a wait that never returns is a failure.

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/headless/headless_host.h"
#include "robust/state_checks.h"
#include "screen/graphics/random_source.h"

// What went wrong; thrown through the game from the host call that found it.
class MonkeyFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// splitmix64: small, fast and the same everywhere.
class MonkeyRandom {
 public:
  explicit MonkeyRandom(std::uint64_t seed) : state_(seed) {}
  std::uint64_t Next();
  int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }
  bool Chance(int percent) { return Below(100) < percent; }

 private:
  std::uint64_t state_;
};

class MonkeyHost : public HeadlessHost {
 public:
  // Puts in force, while it lives, the generator's values as Random's.
  explicit MonkeyHost(std::uint64_t seed);
  ~MonkeyHost() override;

  MonkeyRandom& Dice() { return random_; }
  // Keys typed before any random one.
  void Plan(std::string_view keys);
  // Names of saved games typed, most of the time, at "Enter Game #".
  void OfferGameNames(std::vector<std::string> names) { gameNames_ = std::move(names); }
  // From now on the round's closing prompt is answered with "x" and the exit menu with "1".
  void EndGame() { ending_ = true; }
  // A new round begins: every player's next turn counts again.
  void NewRound() { turnSeen_ = {}; }
  // Checks the whole state, as between turns; throws MonkeyFailure naming the place.
  void CheckSettled(const std::string& place);
  // A game loaded from any file may hold jailed players on the board; only the rest is checked then.
  void AllowForeignJail() { settledCheck_ = StateCheck::settled; }

  const std::string& KeyScript() const { return script_; }
  std::uint64_t TurnsChecked() const { return turnsChecked_; }
  std::uint64_t KeysTyped() const { return script_.size(); }

  std::uint8_t ReadKey() override;
  bool KeyPressed() override;
  // A monkey may press a key while the game waits with a time limit, as at KeyPressed.
  bool KeyWithin(unsigned milliseconds) override;
  void Delay(unsigned milliseconds) override;
  // A question put to the keyboard: the game is not stuck in its waits (a computer player's turn reads no
  // key, but its game asks the people at every round's end).
  void Asking(Question question) override;

 private:
  // Looks at the texts drawn since the last call: turn starts and prompts that want planned keys.
  void Watch();
  std::uint8_t NextKey();
  std::uint8_t RandomKey();
  [[noreturn]] void Fail(const std::string& what) const;

  // Random's values, from the generator of the keys.
  class Values : public RandomSource {
   public:
    explicit Values(MonkeyRandom& generator) : generator_(generator) {}
    std::optional<int> Next(int n) override { return generator_.Below(n); }

   private:
    MonkeyRandom& generator_;
  };

  MonkeyRandom random_;
  Values values_{random_};
  std::deque<std::uint8_t> planned_;
  std::optional<std::uint8_t> waiting_;  // the key KeyPressed has seen coming
  std::vector<std::string> gameNames_;
  std::string script_;
  std::deque<std::string> lastTexts_;
  std::array<bool, 7> turnSeen_{};
  StateCheck settledCheck_ = StateCheck::consistent;
  bool ending_ = false;
  bool turnStarted_ = false;
  std::uint64_t turnsChecked_ = 0;
  std::uint64_t lastChanges_ = 0;
  std::uint64_t keysWithoutChange_ = 0;
  std::uint64_t keysThisTurn_ = 0;
  std::uint64_t idlePolls_ = 0;
  std::uint64_t waitedMs_ = 0;
};

// Key bytes as a C string literal's body.
std::string EscapedKeys(std::string_view keys);
