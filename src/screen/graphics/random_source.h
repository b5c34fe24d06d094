#pragma once
// Where Random takes its values: the game's own generator, unless a test puts a source of its own in force.

#include <optional>

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // The value for Random(n), n > 0: below n, or none to leave this one to the game's generator.
  virtual std::optional<int> Next(int n) = 0;
};

// The source in force from now on; nullptr leaves every value to the game's generator.
void UseRandomSource(RandomSource* source);
