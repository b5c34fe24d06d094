/*
 * Lays distinctive values over a new three-player game; StartGame must come first, since it sets
 * every player's cash and name.
 */
#include "support/played_game.h"

void PlayedGameTest::SetUpPlayedGame() {
  StartGame(3, 3);
  gs.publicCount = 2;
  gs.capLevel = 5;
  gs.roundNumber = 258;
  gs.publicPos[1] = 12;
  gs.publicPos[2] = 7;
  gs.publicPos[5] = 3;
  gs.position = {0, 4, 0, 11, 0, 0, 0};
  gs.jailTurns[2] = 2;
  gs.isOut[3] = 1;
  gs.loan[1] = 1500;
  // Four different bytes, so a swapped order shows.
  gs.cash[1] = 0x01020304;
  gs.cash[2] = -150;
  gs.capitalised[6] = 1;
  gs.owner[5] = 1;
  gs.owner[6] = 1;
  gs.owner[9] = 2;
  gs.flats[5] = 9;
  gs.hotels[5] = 42;
  gs.flats[9] = 3;
  gs.playerName[2] = "Zoe";
}
