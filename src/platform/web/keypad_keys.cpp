/*
 * Collects from the game state what decides a question's keys, and supplies those keys and their
 * words.
 */
#include "platform/web/keypad_keys.h"

#include "data/board_size.h"
#include "data/game_state.h"

// Capitalised squares and the current player's own are skipped. With 2 free squares and 3 of other
// players the offer holds 2; the 3 count only when none is free.
GameOffer OfferNow() {
  int free = 0;
  int others = 0;
  for (int s = gs.blockFirst; s >= 1 && s <= gs.blockLast && s <= kMaxSquares; ++s) {
    if (gs.capitalised[s] != 0 || gs.owner[s] == gs.currentPlayer) continue;
    ++(gs.owner[s] == 0 ? free : others);
  }
  return {gs.squareCount, gs.playerCount, free > 0 ? free : others};
}

std::string_view KeypadKeys(Question question, const GameOffer& offer) {
  return OfferedKeys(question, offer);
}

// Gives count lines; those beyond the row's words stay empty.
std::string KeypadWords(Question question, std::size_t count) {
  const auto& words = RowOf(question).words;
  std::string lines;
  for (std::size_t k = 0; k < count; ++k) {
    if (k > 0) lines += '\n';
    if (k < words.size()) lines += words[k];
  }
  return lines;
}
