/*
 * Chooses the touch keypad's keys from the kind of question asked. Menus and block letters are cut
 * out of two fixed lists, so the returned views stay valid without any allocation.
 */
#include "platform/web/keypad_keys.h"

#include <algorithm>

namespace {

constexpr std::string_view kDigits = "0 1 2 3 4 5 6 7 8 9";
constexpr std::string_view kLetters = "A B C D E F G H I J K L M N O P";

// The keys first to last of a list of one-character keys.
std::string_view Keys(std::string_view list, int first, int last) {
  // Each key takes two places with its space, and the last space is left off: digits 1 to 4 are
  // substr(2, 7), "1 2 3 4".
  return list.substr(static_cast<std::size_t>(2 * first), static_cast<std::size_t>(2 * (last - first) + 1));
}

std::string_view MenuDigits(Question question, int playerCount) {
  switch (question) {
    case Question::setupMenu:
      return Keys(kDigits, 1, 4);
    case Question::exitMenu:
      return Keys(kDigits, 1, 3);
    case Question::playerCount:
      return Keys(kDigits, 1, 6);
    case Question::setupOwner:
      // Clamping keeps the slice inside the menu's range; three players give 0 to 3.
      return Keys(kDigits, 0, std::clamp(playerCount, 1, 6));
    case Question::setupFlats:
      return kDigits;
    default:  // youMayBuy: one of a block's four streets
      return Keys(kDigits, 1, 4);
  }
}

}  // namespace

std::string_view KeypadKeys(Question question, int squareCount, int playerCount) {
  switch (KindOf(question)) {
    case AnswerKind::yesNo:
      return "Y N";
    case AnswerKind::number:
      return "7 8 9 4 5 6 1 2 3 Backspace 0 Enter";
    case AnswerKind::text:
      return "Backspace Enter";
    case AnswerKind::menuDigit:
      return MenuDigits(question, playerCount);
    case AnswerKind::blockLetter:
      // 40 squares make 10 blocks, A to J. Counts outside 4 to 64 would slice wrongly, so they get
      // all sixteen letters.
      return squareCount >= 4 && squareCount <= 64 ? Keys(kLetters, 0, squareCount / 4 - 1) : kLetters;
    case AnswerKind::streetNumber:
      return Keys(kDigits, 1, 4);
    case AnswerKind::anyKey:
      return question == Question::roundEnd ? "Enter + - X" : "Enter";
  }
  return "Enter";
}
