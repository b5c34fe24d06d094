#pragma once
// The two ends of a game: the exit menu at the end of a round, and the winner.

// Entered with the message panel selected and cleared.
void ExitMenu();
// Names the last player in, ends the game, and waits for a key without taking it.
void AnnounceWinner();
