#pragma once
// The invariants of the game state, as the monkey and the fuzz targets check them.

#include <string>

// Empty when every value lies within the ranges of the game state; otherwise what is out of range.
// `settled` adds what holds only between turns: playersLeft and the jailed players' squares.
std::string StateFault(bool settled);
