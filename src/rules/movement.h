#pragma once
// The walk of the current player's mark along the board.

// True while some square of the board is not capitalised.
bool AnyLiveSquare();

// Moves currentPlayer forward by diceTotal squares, skipping capitalised squares and paying 20 per square of
// the board for each pass of the end; leaves currentSquare on the square reached and writes its name in
// panel 6. On a board whose squares are all capitalised nothing moves.
void MovePlayer();
