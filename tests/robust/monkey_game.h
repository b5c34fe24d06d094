#pragma once
// One whole game played by the monkey from a setup menu option, in the current directory (which holds
// STREETS.DAT), with its state checked throughout and its saved games checked at the end.

#include <cstdint>
#include <string>

struct MonkeyTally {
  std::uint64_t games = 0;
  std::uint64_t rounds = 0;
  std::uint64_t turns = 0;
  std::uint64_t keys = 0;
  std::uint64_t savedFiles = 0;
  std::uint64_t bankruptcies = 0;
  std::uint64_t halts = 0;  // games stopped by a run-time error that the files called for
};

// Plays game `seed` from menu option 1 to 4, ending it through the exit menu after `maxRounds` rounds.
// With `computers`, some players (at least one) are computer players, named with a leading "[".
// Returns empty on success, otherwise the failure with the seed and the keys that reproduce it.
std::string PlayMonkeyGame(std::uint64_t seed, int option, int maxRounds, MonkeyTally& tally,
                           bool computers = false);
