/*
 * Tests the global game state against its limits and returns the first breach as text, so an empty
 * string is a pass. The counts are tested first because the loops then use them as bounds for the
 * tables. The ranges level ends after those loops; the stricter levels also need a real board, a
 * matching playersLeft and, for consistent, jailed players off the board.
 */
#include "robust/state_checks.h"

#include "data/game_state.h"

namespace {

// A plain count is reported under index 0, as in "playerCount[0] = 7".
std::string Where(const char* table, int index, int value) {
  return std::string(table) + "[" + std::to_string(index) + "] = " + std::to_string(value);
}

}  // namespace

std::string StateFault(StateCheck check) {
  const int players = gs.playerCount, squares = gs.squareCount;
  if (players > kMaxPlayers) return Where("playerCount", 0, players);
  // A count of 0 passes here and is refused only by the stricter levels; 62 fails at every level.
  if (squares > kMaxSquares || squares % 4 != 0) return Where("squareCount", 0, squares);
  if (gs.publicCount > kMaxPublic) return Where("publicCount", 0, gs.publicCount);
  for (int p = 0; p <= players; ++p) {
    if (gs.playerName[p].length > 8) return Where("playerName length", p, gs.playerName[p].length);
  }
  for (int p = 1; p <= players; ++p) {
    // Squares are numbered from 1, so the count itself is a valid position, and 0 is off the
    // board.
    if (gs.position[p] > squares) return Where("position", p, gs.position[p]);
    if (gs.isOut[p] > 1) return Where("isOut", p, gs.isOut[p]);
  }
  for (int t = 1; t <= gs.publicCount; ++t) {
    if (gs.publicPos[t] > squares) return Where("publicPos", t, gs.publicPos[t]);
  }
  for (int s = 1; s <= squares; ++s) {
    if (gs.owner[s] > players) return Where("owner", s, gs.owner[s]);
    if (gs.flats[s] > 9) return Where("flats", s, gs.flats[s]);
    if (gs.capitalised[s] > 1) return Where("capitalised", s, gs.capitalised[s]);
  }
  if (check == StateCheck::ranges) return {};
  if (players < 1) return Where("playerCount", 0, players);
  if (squares < 4) return Where("squareCount", 0, squares);
  int left = 0;
  for (int p = 1; p <= players; ++p) {
    // Players who are out count neither towards playersLeft nor under the jail rule.
    if (gs.isOut[p] != 0) continue;
    ++left;
    if (check == StateCheck::consistent && gs.jailTurns[p] > 0 && gs.position[p] != 0)
      return Where("position of a jailed player", p, gs.position[p]);
  }
  if (gs.playersLeft != left) {
    return "playersLeft = " + std::to_string(gs.playersLeft) + " with " + std::to_string(left) +
           " players in";
  }
  return {};
}
