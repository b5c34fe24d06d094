#pragma once
// What a computer player's answers did, said plainly: the state of the board before a rule asked them, and
// the lines that tell what changed after it ("[Max buys Birch Walk for 250"), from the game state.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/board_size.h"
#include "data/game_state.h"

struct BoardBefore {
  std::uint8_t player = 0;
  Money cash = 0;
  Money loan = 0;
  std::array<std::uint8_t, kMaxSquares + 1> owner{}, flats{}, hotels{}, capitalised{};
};

// The board now, before player p's answers go to a rule.
BoardBefore TakeBoardBefore(std::uint8_t p);
// One line for each thing the rule did for the player since then.
std::vector<std::string> ActionLines(const BoardBefore& before);
