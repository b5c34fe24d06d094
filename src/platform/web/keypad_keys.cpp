#include "platform/web/keypad_keys.h"

#include <algorithm>

namespace {

std::string Digits(int first, int last) {
  std::string keys;
  for (int d = first; d <= last; ++d) {
    if (!keys.empty()) keys += ' ';
    keys += static_cast<char>('0' + d);
  }
  return keys;
}

std::string MenuDigits(Question question, int playerCount) {
  switch (question) {
    case Question::setupMenu:
      return Digits(1, 4);
    case Question::exitMenu:
      return Digits(1, 3);
    case Question::playerCount:
      return Digits(1, 6);
    case Question::setupOwner:
      return Digits(0, std::clamp(playerCount, 1, 6));
    case Question::setupFlats:
      return Digits(0, 9);
    default:  // youMayBuy: one of a block's four streets
      return Digits(1, 4);
  }
}

std::string BlockLetters(int squareCount) {
  const int blocks = squareCount >= 4 && squareCount <= 64 ? squareCount / 4 : 16;
  std::string keys;
  for (int b = 0; b < blocks; ++b) {
    if (!keys.empty()) keys += ' ';
    keys += static_cast<char>('A' + b);
  }
  return keys;
}

}  // namespace

std::string KeypadKeys(Question question, int squareCount, int playerCount) {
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
      return BlockLetters(squareCount);
    case AnswerKind::streetNumber:
      return Digits(1, 4);
    case AnswerKind::anyKey:
      return question == Question::roundEnd ? "Enter + - X" : "Enter";
  }
  return "Enter";
}
