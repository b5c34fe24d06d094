#pragma once
// The questions of a new game: board size, players and their names, public tokens, cap level.

// Entered with the message panel selected and cleared; leaves it selected.
void NewGame();
void AskBoardSize();
