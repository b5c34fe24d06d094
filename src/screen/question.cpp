/*
 * Offers each question to the answerer in force, and turns to the host's keyboard when there is
 * none or it gives no key.
 */
#include "screen/question.h"

#include "screen/graphics/crt.h"
#include "screen/graphics/host.h"
#include "screen/question_table.h"

namespace {

// Not owned here: it must outlive its use or be replaced first.
Answerer* answererInForce = nullptr;

}  // namespace

AnswerKind KindOf(Question question) {
  return RowOf(question).kind;
}

void UseAnswerer(Answerer* answerer) {
  answererInForce = answerer;
}

void TurnStepDone() {
  if (answererInForce != nullptr) answererInForce->StepDone();
}

std::uint8_t ReadAnswerKey(Question question) {
  if (answererInForce != nullptr) {
    if (const auto key = answererInForce->Answer(question)) return *key;
  }
  // Told before ReadKey, which may block.
  CurrentHost().Asking(question);
  return ReadKey();
}

bool AnswerWaiting(Question question) {
  if (answererInForce != nullptr && answererInForce->Answer(question)) return true;
  CurrentHost().Asking(question);
  return KeyPressed();
}
