#pragma once
// What a player sees of the board when it chooses: its streets, its blocks, what it may lose in rent, what
// it is worth.

#include <cstdint>

#include "data/money.h"

// A square of the board that is not capitalised.
bool IsLiveSquare(int s);
// The block (0 for A, up to 15 for P) of square s and the first square of block b.
int BlockOf(int s);
int FirstSquareOf(int block);
// Live squares of a block, and how many of them player p owns.
int LiveInBlock(int block);
int OwnedInBlock(int block, std::uint8_t p);
// Every live square of the block is p's.
bool OwnsWholeBlock(int block, std::uint8_t p);
// Players other than p still in the game.
int OpponentsIn(std::uint8_t p);
// The sum of the values of p's live streets, and cash plus that less the loan.
Money Assets(std::uint8_t p);
Money NetWorth(std::uint8_t p);
// The largest rent p may have to pay on its next move.
Money WorstRent(std::uint8_t p);
