/*
 * Folds the state into 32 bits, byte by byte in a fixed order.
 */
#include "online/state_hash.h"

#include "data/game_state.h"
#include "data/saved_game.h"

std::uint32_t StateHash() {
  SaveRecord record{};
  FillSaveRecord(record);
  std::uint32_t hash = 2166136261u;
  const auto mix = [&hash](std::uint8_t byte) {
    hash ^= byte;
    hash *= 16777619u;
  };
  for (const std::uint8_t byte : record) mix(byte);
  mix(gs.currentPlayer);
  return hash;
}

std::string StateHashText(std::uint32_t hash) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string digits(8, '0');
  // Filled from the right, lowest digit first, so leading zeros stay: 0x1f gives 0000001f.
  for (std::size_t i = 8; i-- > 0; hash >>= 4) digits[i] = kHex[hash & 15];
  return digits;
}
