/*
 * Derives values, rents, room for buildings and moves from the game state on every call, keeping
 * nothing of its own. SquareValue is the root of the money side: rent is a share of it, Assets
 * adds it up, and LoanLimit builds on Assets.
 */
#include "rules/board.h"

#include "data/game_state.h"

Money SquareValue(std::uint8_t square) {
  // The factor is cut to 16 bits before it multiplies the base value.
  const auto factor = static_cast<std::int16_t>(1 + kFlatPriceFactor * gs.flats[square] +
                                                kHotelPriceFactor * gs.hotels[square]);
  return WrapMul(gs.baseValue[square], factor);
}

Money RentOn(std::uint8_t square) {
  return SquareValue(square) / kRentShare;
}

Money FlatPrice(std::uint8_t square) {
  return WrapMul(kFlatPriceFactor, gs.baseValue[square]);
}

Money HotelPrice(std::uint8_t square) {
  return WrapMul(kHotelPriceFactor, gs.baseValue[square]);
}

int FlatRoomIn(int block) {
  int room = 0;
  for (int s = FirstSquareOf(block); s <= LastSquareOf(block); ++s) room += kMaxFlats - gs.flats[s];
  return room;
}

int HotelRoomIn(int block) {
  int room = kStreetsPerBlock * kMaxHotels;
  for (int s = FirstSquareOf(block); s <= LastSquareOf(block); ++s) {
    // Hotels on a capitalised square take no room away, whereas FlatRoomIn subtracts the flats of
    // every square.
    if (gs.capitalised[s] == 0) room -= gs.hotels[s];
  }
  return room;
}

bool IsLiveSquare(int s) {
  // The range is tested first, so any int may be passed without reading outside the array.
  return s >= 1 && s <= gs.squareCount && gs.capitalised[s] == 0;
}

int SquareReached(int from, int steps) {
  bool anyLive = false;
  for (int s = 1; s <= gs.squareCount; ++s) anyLive = anyLive || IsLiveSquare(s);
  // The loop below needs a live square to stop on.
  if (!anyLive) return from;
  int square = from;
  for (int step = 0; step < steps; ++step) {
    do {
      // From the last square the remainder is 0, so the next one is 1.
      square = square % gs.squareCount + 1;
    } while (!IsLiveSquare(square));
  }
  return square;
}

bool IsLiveStreetOf(std::uint8_t square, std::uint8_t player) {
  // Unlike IsLiveSquare this checks no range; the caller passes a valid square.
  return gs.owner[square] == player && gs.capitalised[square] == 0;
}

Money Assets(std::uint8_t p) {
  Money assets = 0;
  for (int s = 1; s <= gs.squareCount; ++s) {
    const auto square = static_cast<std::uint8_t>(s);
    if (IsLiveStreetOf(square, p)) assets = WrapAdd(assets, SquareValue(square));
  }
  return assets;
}

Money LoanLimit(std::uint8_t p) {
  return WrapSub(WrapAdd(gs.cash[p], Assets(p)), gs.loan[p]);
}
