#pragma once
// The fixture of the saved game tests: a game in the middle of play that uses every table of the record.

#include "support/game_test.h"

class PlayedGameTest : public GameTest {
 protected:
  // Three players on three blocks, round 258, two public tokens, a loan, negative cash, a player in jail, a
  // player out, a capitalised street, flats and hotels.
  void SetUpPlayedGame();
};
