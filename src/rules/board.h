#pragma once
// The board as the rules count it: the limits on buildings, the prices and shares the rules take, a
// block's squares, a street's value, a player's assets and the bank's loan limit. The rules and the
// computer players both take them from here.

#include <cstdint>

#include "data/board_size.h"
#include "data/money.h"

constexpr int kMaxFlats = 9;
constexpr int kMaxHotels = 99;
// A flat costs twice its street's base value and a hotel five times; each adds its price to the value.
constexpr Money kFlatPriceFactor = 2;
constexpr Money kHotelPriceFactor = 5;
// The rent is a quarter of the street's value, a public token's yield an eighth of it.
constexpr Money kRentShare = 4;
constexpr Money kYieldShare = 8;
// The bank's interest is a twentieth of the loan; a lucky dip revalues a street by a tenth of its base.
constexpr Money kInterestShare = 20;
constexpr Money kRevaluationShare = 10;
// Block A's streets start at 20, each next block's at 5 more.
constexpr Money kFirstBlockValue = 20;
constexpr Money kBlockValueStep = 5;

// The block of square s: 0 for A, up to 15 for P; and a block's first and last square.
constexpr int BlockOf(int s) {
  return (s - 1) / kStreetsPerBlock;
}
constexpr int FirstSquareOf(int block) {
  return kStreetsPerBlock * block + 1;
}
constexpr int LastSquareOf(int block) {
  return FirstSquareOf(block) + kStreetsPerBlock - 1;
}
// The base value of square s at the start of a game.
constexpr Money StartingBaseValue(int s) {
  return BlockOf(s) * kBlockValueStep + kFirstBlockValue;
}

// The value of a street with its buildings, behind every price.
Money SquareValue(std::uint8_t square);
// The rent paid on landing on a street of another player.
Money RentOn(std::uint8_t square);
// The price of a flat and of a hotel on square's block.
Money FlatPrice(std::uint8_t square);
Money HotelPrice(std::uint8_t square);
// Flats the block can still take, and hotels beyond those its live streets hold.
int FlatRoomIn(int block);
int HotelRoomIn(int block);

// A square of the board that is not capitalised.
bool IsLiveSquare(int s);
// The square a move of the given steps from square from (0: before square 1) ends on, capitalised squares
// not counted; from itself when no square is live.
int SquareReached(int from, int steps);
// A street of the player that is still on the board (not capitalised).
bool IsLiveStreetOf(std::uint8_t square, std::uint8_t player);
// The sum of the values of p's live streets.
Money Assets(std::uint8_t p);
// What the bank lends p at most: its cash and assets less its loan.
Money LoanLimit(std::uint8_t p);
