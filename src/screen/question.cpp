/*
 * Routes each key read to the answerer in force or, when there is none or it declines, to the
 * keyboard. The host hears of a question only in that second case, before the keyboard is
 * consulted. KindOf sorts the questions by the sort of answer they take.
 */
#include "screen/question.h"

#include "screen/graphics/crt.h"
#include "screen/graphics/host.h"

namespace {

// Not owned: the answerer must outlive its use here, or be replaced with nullptr first.
Answerer* answererInForce = nullptr;

}  // namespace

AnswerKind KindOf(Question question) {
  switch (question) {
    case Question::gameName:
    case Question::playerName:
      return AnswerKind::text;
    case Question::boardSize:
    case Question::publicCount:
    case Question::capLevel:
    case Question::setupCash:
    case Question::setupLoan:
    case Question::setupHotels:
    case Question::investAmount:
    case Question::loanAmount:
    case Question::payBackAmount:
      return AnswerKind::number;
    case Question::setupMenu:
    case Question::playerCount:
    case Question::setupOwner:
    case Question::setupFlats:
    case Question::youMayBuy:
    case Question::exitMenu:
      return AnswerKind::menuDigit;
    case Question::buying:
    case Question::capitalising:
    case Question::investing:
    case Question::loanOffer:
    case Question::payBack:
    case Question::dipBuy:
      return AnswerKind::yesNo;
    case Question::sellBlock:
    case Question::dipBlock:
      return AnswerKind::blockLetter;
    case Question::sellStreet:
    case Question::dipStreet:
      return AnswerKind::streetNumber;
    case Question::winner:
    case Question::roundEnd:
      return AnswerKind::anyKey;
  }
  // Reached only by a value that is none of the enumerators listed above.
  return AnswerKind::anyKey;
}

void UseAnswerer(Answerer* answerer) {
  answererInForce = answerer;
}

std::uint8_t ReadAnswerKey(Question question) {
  if (answererInForce != nullptr) {
    if (const auto key = answererInForce->Answer(question)) return *key;
  }
  CurrentHost().Asking(question);
  return ReadKey();
}

bool AnswerWaiting(Question question) {
  // The key given here is dropped and ReadAnswerKey asks again, so an answerer must expect the
  // same question twice for one key.
  if (answererInForce != nullptr && answererInForce->Answer(question)) return true;
  CurrentHost().Asking(question);
  return KeyPressed();
}
