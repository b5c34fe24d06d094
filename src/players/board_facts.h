#pragma once
// What a player sees of the board when it chooses, beyond the rules' board model: whose a block's streets
// are, what its next move may cost it and what it can pay without going out.

#include <cstdint>

#include "data/money.h"

// Live squares of a block, and how many of them player p owns.
int LiveInBlock(int block);
int OwnedInBlock(int block, std::uint8_t p);
// Every live square of the block is p's.
bool OwnsWholeBlock(int block, std::uint8_t p);
// The rent p pays on landing on square s: 0 on its own or the bank's streets.
Money RentFor(std::uint8_t p, int s);
// The rent of p's next move, weighted by the odds of the dice's totals 2 to 12, and the largest of them.
Money ExpectedRentAhead(std::uint8_t p);
Money WorstRentAhead(std::uint8_t p);
// The largest levy an opponent may charge p before its next turn: the value of an opponent's street with at
// least the cap level's hotels, in a block that opponent holds whole, which it capitalises at any landing.
Money LargestLevyOn(std::uint8_t p);
// The most p can pay without going out: the bank lends while its assets less its loan stay above twice its
// debt, so its cash and half of those. Wide, never wraps.
long long PaymentRoom(std::uint8_t p);
// Opponents of p still in the game.
int OpponentsIn(std::uint8_t p);
