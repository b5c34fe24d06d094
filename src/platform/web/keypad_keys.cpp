#include "platform/web/keypad_keys.h"

#include "screen/question_table.h"

std::string_view KeypadKeys(Question question, int squareCount, int playerCount) {
  return OfferedKeys(question, squareCount, playerCount);
}
