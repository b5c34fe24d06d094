#pragma once
// What a player sees of the board when it chooses: its streets, its blocks, what it may lose in rent, what
// it is worth.

#include <cstdint>

#include "data/money.h"

// A square of the board that is not capitalised.
bool IsLiveSquare(int s);
// The block of square s: 0 for A, up to 15 for P.
int BlockOf(int s);
// Live squares of a block, and how many of them player p owns.
int LiveInBlock(int block);
int OwnedInBlock(int block, std::uint8_t p);
// Every live square of the block is p's.
bool OwnsWholeBlock(int block, std::uint8_t p);
// The sum of the values of p's live streets.
Money Assets(std::uint8_t p);
// The largest rent p may have to pay on its next move.
Money WorstRent(std::uint8_t p);
