#pragma once
// Strategies to pit the computer players against: one that answers every question at random, one that
// always says yes and puts all its cash in. Both give only answers the prompts accept; a random pick the
// rule refuses (a street not one's own) is simply asked for again and picked afresh.

#include <cstdint>
#include <string>

#include "data/game_state.h"
#include "players/board_facts.h"
#include "players/strategy.h"
#include "rules/rent.h"

class RandomAnswers {
 public:
  explicit RandomAnswers(std::uint64_t seed) : state_(seed) {}

  std::string operator()(Question question) {
    const std::uint8_t p = gs.currentPlayer;
    switch (KindOf(question)) {
      case AnswerKind::yesNo:
        return Below(2) == 0 ? "y" : "n";
      case AnswerKind::menuDigit:
        return std::to_string(1 + Below(3));
      case AnswerKind::blockLetter:
        return std::string(1, static_cast<char>('A' + Below(gs.squareCount / 4)));
      case AnswerKind::streetNumber:
        return std::to_string(1 + Below(4));
      default:
        break;
    }
    const Money cash = gs.cash[p];
    const Money most = question == Question::loanAmount ? WrapMul(2, WrapSub(0, cash)) : cash;
    return std::to_string(most > 0 ? Below(static_cast<std::uint64_t>(most) + 1) : 0) + "\r";
  }

 private:
  std::uint64_t Below(std::uint64_t n) {
    state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
    return (state_ >> 33) % n;
  }
  std::uint64_t state_;
};

// Yes to everything; all its cash into buildings and loans paid back; the first street it may take.
inline std::string GreedyAnswers(Question question) {
  const std::uint8_t p = gs.currentPlayer;
  switch (question) {
    case Question::youMayBuy:
      return "1";
    case Question::investAmount:
    case Question::payBackAmount:
      return std::to_string(std::max<Money>(gs.cash[p], 0)) + "\r";
    case Question::loanAmount:
      return std::to_string(std::max<Money>(WrapSub(0, gs.cash[p]), 0)) + "\r";
    case Question::sellBlock:
    case Question::sellStreet:
      return ComputerChoice(question);
    case Question::dipBlock:
    case Question::dipStreet:
      for (int s = 1; s <= gs.squareCount; ++s) {
        if (IsLiveSquare(s) && gs.owner[s] != p)
          return question == Question::dipBlock ? BlockKey(s) : StreetKey(s);
      }
      return "A";
    default:
      return "y";
  }
}
