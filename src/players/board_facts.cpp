#include "players/board_facts.h"

#include <algorithm>

#include "data/game_state.h"
#include "rules/board.h"

int LiveInBlock(int block) {
  int live = 0;
  for (int s = FirstSquareOf(block); s <= LastSquareOf(block); ++s) live += IsLiveSquare(s) ? 1 : 0;
  return live;
}

int OwnedInBlock(int block, std::uint8_t p) {
  int owned = 0;
  for (int s = FirstSquareOf(block); s <= LastSquareOf(block); ++s)
    owned += IsLiveSquare(s) && gs.owner[s] == p ? 1 : 0;
  return owned;
}

bool OwnsWholeBlock(int block, std::uint8_t p) {
  const int live = LiveInBlock(block);
  return live > 0 && OwnedInBlock(block, p) == live;
}

Money WorstRent(std::uint8_t p) {
  Money worst = 0;
  for (int s = 1; s <= gs.squareCount; ++s) {
    if (IsLiveSquare(s) && gs.owner[s] != 0 && gs.owner[s] != p)
      worst = std::max(worst, RentOn(static_cast<std::uint8_t>(s)));
  }
  return worst;
}
