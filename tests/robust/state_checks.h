#pragma once
// The invariants of the game state, as the monkey and the fuzz targets check them.

#include <string>

enum class StateCheck {
  ranges,     // every value within the ranges of the game state: holds at every wait
  settled,    // and playersLeft counts the players in: holds between turns
  consistent  // and every jailed player is off the board: holds between turns of a game that began so
};

// Empty when the state passes the check; otherwise what is wrong.
std::string StateFault(StateCheck check);
