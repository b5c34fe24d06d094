#pragma once
// The random numbers of a test: the values the next calls of Random return, set by the test. In force
// while it lives; once its values run out, Random takes the game's own generator again.

#include <cstddef>
#include <deque>
#include <initializer_list>

#include "screen/graphics/random_source.h"

class ScriptedRandom : public RandomSource {
 public:
  ScriptedRandom();
  ~ScriptedRandom() override;
  ScriptedRandom(const ScriptedRandom&) = delete;
  ScriptedRandom& operator=(const ScriptedRandom&) = delete;

  // Values that the next calls of Random return, in order; each must lie below the n asked for.
  void Queue(std::initializer_list<int> values);
  // Dice throws: each pair is two faces 1..6, queued as the values Random(6) returns.
  void QueueThrow(int die1, int die2);
  std::size_t Left() const { return values_.size(); }

  std::optional<int> Next(int n) override;

 private:
  std::deque<int> values_;
};
