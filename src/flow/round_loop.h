#pragma once
// One round: the header, the turn of every player still in, the winner, the closing prompt.

void PlayRound();
// The turn of currentPlayer.
void PlayTurn();
