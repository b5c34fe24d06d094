/*
 * Turns the difference between two states of the board into sentences about one player.
 * TakeBoardBefore copies that player's money and the street arrays out of the game state; once a
 * rule has run, ActionLines compares the copy with the live state. The copy must therefore be
 * taken before the rule changes anything. Street lines come first in board order, then buildings
 * block by block, then the loan.
 */
#include "players/action_lines.h"

#include "rules/board.h"

namespace {

std::string Counted(int count, const char* one, const char* many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

}  // namespace

BoardBefore TakeBoardBefore(std::uint8_t p) {
  BoardBefore before;
  before.player = p;
  before.cash = gs.cash[p];
  before.loan = gs.loan[p];
  before.owner = gs.owner;
  before.flats = gs.flats;
  before.hotels = gs.hotels;
  before.capitalised = gs.capitalised;
  return before;
}

std::vector<std::string> ActionLines(const BoardBefore& before) {
  const std::uint8_t p = before.player;
  const std::string name = gs.playerName[p].str() + " ";
  // A rule does one thing for the player, so the change of its cash is what that thing cost or brought.
  const Money paid = WrapSub(before.cash, gs.cash[p]);
  std::vector<std::string> lines;
  for (int s = 1; s <= gs.squareCount; ++s) {
    const std::string street = gs.streetName[s].str();
    if (before.owner[s] != p && gs.owner[s] == p) {
      lines.push_back(name + "buys " + street + " for " + std::to_string(paid));
    } else if (before.owner[s] == p && gs.owner[s] != p) {
      // Cash rose in a sale, so paid is negative: from 100 to 350 it is -250, and taking it from 0
      // prints 250.
      lines.push_back(name + "sells " + street + " for " + std::to_string(WrapSub(0, paid)));
    } else if (before.capitalised[s] == 0 && gs.capitalised[s] != 0 && gs.owner[s] == p) {
      lines.push_back(name + "capitalises " + street + " for " +
                      std::to_string(SquareValue(static_cast<std::uint8_t>(s))));
    }
  }
  for (int block = 0; block < gs.squareCount / kStreetsPerBlock; ++block) {
    int flats = 0, hotels = 0;
    for (int s = FirstSquareOf(block); s <= LastSquareOf(block); ++s) {
      // Differences are summed over the block, so only a net gain gets a line; buildings that went
      // are passed over.
      flats += gs.flats[s] - before.flats[s];
      hotels += gs.hotels[s] - before.hotels[s];
    }
    const std::string onBlock = std::string(" on block ") + static_cast<char>('A' + block);
    if (flats > 0) lines.push_back(name + "puts " + Counted(flats, "flat", "flats") + onBlock);
    if (hotels > 0) lines.push_back(name + "puts " + Counted(hotels, "hotel", "hotels") + onBlock);
  }
  // An unchanged loan matches neither test and adds no line.
  if (gs.loan[p] > before.loan)
    lines.push_back(name + "borrows " + std::to_string(WrapSub(gs.loan[p], before.loan)));
  if (gs.loan[p] < before.loan)
    lines.push_back(name + "pays back " + std::to_string(WrapSub(before.loan, gs.loan[p])));
  return lines;
}
