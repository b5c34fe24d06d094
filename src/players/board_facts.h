#pragma once
// What a player sees of the board when it chooses, beyond the rules' board model: whose a block's streets
// are and what it may lose in rent.

#include <cstdint>

#include "data/money.h"

// Live squares of a block, and how many of them player p owns.
int LiveInBlock(int block);
int OwnedInBlock(int block, std::uint8_t p);
// Every live square of the block is p's.
bool OwnsWholeBlock(int block, std::uint8_t p);
// The largest rent p may have to pay on its next move.
Money WorstRent(std::uint8_t p);
