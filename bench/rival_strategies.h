#pragma once
// Strategies to pit the computer players against: one that answers every question at random, one that
// always says yes and puts all its cash in, one that buys all it may and invests heavily, and one that
// capitalises whenever it may. All give only answers the prompts accept; a random pick the rule refuses (a
// street not one's own) is simply asked for again and picked afresh.

#include <algorithm>
#include <cstdint>
#include <string>

#include "data/game_state.h"
#include "players/board_facts.h"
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

inline std::string RivalAmount(Money amount) {
  return std::to_string(std::max<Money>(amount, 0)) + "\r";
}

// Yes to everything; all its cash into buildings and loans paid back; the first street it may take.
inline std::string GreedyAnswers(Question question) {
  const std::uint8_t p = gs.currentPlayer;
  switch (RowOf(question).computer) {
    case ComputerAnswer::offeredStreet:
      return "1";
    case ComputerAnswer::amountAndEnter:
      return RivalAmount(question == Question::loanAmount ? WrapSub(0, gs.cash[p]) : gs.cash[p]);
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

// Buys every street it may, puts all its cash and half its net assets into buildings at every visit to a
// whole block, borrows what it owes and never pays back; capitalises only to put an opponent out. For the
// rest it plays as the computer does.
inline std::string InvestorAnswers(Question question) {
  const std::uint8_t p = gs.currentPlayer;
  const long long netAssets = static_cast<long long>(Assets(p)) - gs.loan[p];
  switch (question) {
    case Question::buying:
      return "y";
    case Question::investing:
      return "y";
    case Question::investAmount:
      return RivalAmount(
          static_cast<Money>(std::min<long long>(gs.cash[p] + std::max(0LL, netAssets) / 2, 1000000000)));
    case Question::loanOffer:
      return "y";
    case Question::payBack:
      return "n";
    case Question::capitalising:
      for (int q = 1; q <= gs.playerCount; ++q) {
        if (q != p && gs.isOut[q] == 0 &&
            SquareValue(gs.currentSquare) >= PaymentRoom(static_cast<std::uint8_t>(q)))
          return "y";
      }
      return "n";
    default:
      return ComputerChoice(question);
  }
}

// Plays as the computer does but capitalises every street it may, as the computer once did.
inline std::string CapitaliserAnswers(Question question) {
  return question == Question::capitalising ? "y" : ComputerChoice(question);
}
