/*
 * Works out from the game state what threatens a player and what it could pay, changing nothing.
 * The rent forecasts share one walk over the squares ahead and differ only in how they combine its
 * rents. The levy forecast builds on the block ownership counts, and the strategy weighs these
 * figures against PaymentRoom.
 */
#include "players/board_facts.h"

#include <algorithm>
#include <array>

#include "data/game_state.h"
#include "rules/board.h"

namespace {

// The ways two dice make a total of 2 to 12, out of 36.
constexpr int WaysToThrow(int total) {
  // Six less the distance from 7: a total of 4 gives 3 ways, 7 gives 6 and 12 gives 1.
  return 6 - (total > 7 ? total - 7 : 7 - total);
}

// The squares that throws of 1 to 12 take p to, in one walk: SquareReached for each total.
std::array<int, 13> SquaresAhead(std::uint8_t p) {
  std::array<int, 13> reached{};
  int square = gs.position[p];
  bool anyLive = false;
  // With every square capitalised the walk below would never end; all totals then stay at the
  // player's position.
  for (int s = 1; s <= gs.squareCount && !anyLive; ++s) anyLive = IsLiveSquare(s);
  for (int total = 1; total <= 12; ++total) {
    if (anyLive) {
      do {
        // The walk goes on from the previous total's square. The last square leads back to 1, and
        // capitalised squares are stepped over without using up a pip.
        square = square % gs.squareCount + 1;
      } while (!IsLiveSquare(square));
    }
    reached[static_cast<std::size_t>(total)] = square;
  }
  return reached;
}

bool IsOpponent(std::uint8_t p, int q) {
  // Owner 0, the bank, is turned away here too.
  return q >= 1 && q <= gs.playerCount && q != p && gs.isOut[q] == 0;
}

}  // namespace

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
  // Without the first test a block capitalised entirely would count as whole, 0 being equal to 0.
  return live > 0 && OwnedInBlock(block, p) == live;
}

Money RentFor(std::uint8_t p, int s) {
  if (!IsLiveSquare(s) || gs.owner[s] == 0 || gs.owner[s] == p) return 0;
  return RentOn(static_cast<std::uint8_t>(s));
}

Money ExpectedRentAhead(std::uint8_t p) {
  const std::array<int, 13> ahead = SquaresAhead(p);
  long long weighted = 0;
  for (int total = 2; total <= 12; ++total)
    weighted +=
        static_cast<long long>(WaysToThrow(total)) * RentFor(p, ahead[static_cast<std::size_t>(total)]);
  // Dividing once after the sum keeps the fractions until the end: a rent of 72 met only on a 7
  // gives 6 * 72 / 36 = 12.
  return static_cast<Money>(weighted / 36);
}

Money WorstRentAhead(std::uint8_t p) {
  const std::array<int, 13> ahead = SquaresAhead(p);
  Money worst = 0;
  for (int total = 2; total <= 12; ++total)
    worst = std::max(worst, RentFor(p, ahead[static_cast<std::size_t>(total)]));
  return worst;
}

Money LargestLevyOn(std::uint8_t p) {
  Money largest = 0;
  for (int s = 1; s <= gs.squareCount; ++s) {
    const int q = gs.owner[s];
    if (!IsLiveSquare(s) || !IsOpponent(p, q) || gs.hotels[s] < gs.capLevel) continue;
    if (OwnsWholeBlock(BlockOf(s), static_cast<std::uint8_t>(q)))
      largest = std::max(largest, SquareValue(static_cast<std::uint8_t>(s)));
  }
  return largest;
}

long long PaymentRoom(std::uint8_t p) {
  const long long netAssets = static_cast<long long>(Assets(p)) - gs.loan[p];
  // Cash 300, assets 1000 and a loan of 400 give 300 + 600 / 2 = 600. A loan above the assets
  // counts as 0, so the result is never below the cash.
  return gs.cash[p] + std::max(0LL, netAssets) / 2;
}

int OpponentsIn(std::uint8_t p) {
  int opponents = 0;
  for (int q = 1; q <= gs.playerCount; ++q) opponents += IsOpponent(p, q) ? 1 : 0;
  return opponents;
}
