#pragma once
// A short digest of the game state at a round's end, which the devices of a room compare: the same log
// played anywhere gives the same digest.

#include <cstdint>
#include <string>

// 32-bit FNV-1a (offset basis 2166136261, prime 16777619) over the saved game record of the state (its
// 439 bytes as a save writes them: the round included), then the byte of currentPlayer.
std::uint32_t StateHash();
// A hash as 8 lowercase hexadecimal digits.
std::string StateHashText(std::uint32_t hash);
