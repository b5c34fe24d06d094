#pragma once
// Strategies to pit the computer players against: one that answers every question at random, one that
// always says yes and puts all its cash in. Both give only answers the prompts accept; a random pick the
// rule refuses (a street not one's own) is simply asked for again and picked afresh.

#include <cstdint>
#include <string>

#include "data/game_state.h"
#include "players/strategy.h"
#include "rules/board.h"
#include "screen/question_table.h"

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
      case AnswerKind::number:
      case AnswerKind::text:
      case AnswerKind::anyKey:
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
  switch (RowOf(question).computer) {
    case ComputerAnswer::offeredStreet:
      return "1";
    case ComputerAnswer::amountAndEnter: {
      const Money amount = question == Question::loanAmount ? WrapSub(0, gs.cash[p]) : gs.cash[p];
      return std::to_string(std::max<Money>(amount, 0)) + "\r";
    }
    case ComputerAnswer::blockLetter:
    case ComputerAnswer::streetDigit:
      if (question == Question::sellBlock || question == Question::sellStreet)
        return ComputerChoice(question);
      for (int s = 1; s <= gs.squareCount; ++s) {
        if (IsLiveSquare(s) && gs.owner[s] != p)
          return question == Question::dipBlock ? BlockKey(s) : StreetKey(s);
      }
      return "A";
    case ComputerAnswer::yesNoByRule:
    case ComputerAnswer::people:
    case ComputerAnswer::goOn:
    case ComputerAnswer::goOnOrClose:
    case ComputerAnswer::done:
      return "y";
  }
  return "y";
}
