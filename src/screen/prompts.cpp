/*
 * Writes lines of text in the current panel and reads the answers typed there. The row for the
 * next line is gs.textLineY, which moves down 10 after each line written or text read. Answers are
 * left in gs for the caller: text in messageText, numbers in inputNumber, yes or no in answerYes.
 */
#include "screen/prompts.h"

#include <limits>

#include "data/game_state.h"
#include "data/key_codes.h"
#include "screen/graphics/crt.h"
#include "screen/graphics/graph.h"

void WriteLine(std::uint8_t x, std::string_view text) {
  OutTextXY(x, gs.textLineY, text.substr(0, 255));
  gs.textLineY = static_cast<std::int16_t>(gs.textLineY + 10);
}

void WriteMessage(std::uint8_t x, std::string_view text) {
  gs.messageText = text;
  WriteLine(x, gs.messageText.str());
}

void ReadText(std::uint8_t low, std::uint8_t high, Question question) {
  SetFillStyle(SolidFill, 2);
  gs.messageText = "";
  for (;;) {
    const std::uint8_t key = ReadAnswerKey(question);
    if (key == kEnter) break;
    const int n = static_cast<int>(gs.messageText.size());
    if (key == kBackspace) {
      if (n > 0) {
        gs.messageText.length = static_cast<std::uint8_t>(n - 1);
        // Glyphs set only their own pixels, so the old text is wiped before the shorter one is
        // drawn; n is still the old length.
        Bar(1, gs.textLineY, 10 * n, gs.textLineY + 10);
        OutTextXY(1, gs.textLineY, gs.messageText.str());
      }
    } else if (key >= low && key <= high) {
      gs.messageText = gs.messageText.str() + static_cast<char>(key);
      OutTextXY(1, gs.textLineY, gs.messageText.str());
    }
  }
  gs.textLineY = static_cast<std::int16_t>(gs.textLineY + 10);
}

std::int32_t DecimalValue(std::string_view digits) {
  if (digits.empty()) return 0;
  long long value = 0;
  for (const char c : digits) {
    if (c < '0' || c > '9') return 0;
    value = value * 10 + (c - '0');
    // Tested after each digit, so value itself cannot overflow: 2147483648 gives 0.
    if (value > std::numeric_limits<std::int32_t>::max()) return 0;
  }
  return static_cast<std::int32_t>(value);
}

void ReadNumber(Question question) {
  ReadText('0', '9', question);
  gs.inputNumber = DecimalValue(gs.messageText.str());
}

void ReadMenuKey(Question question) {
  const std::uint8_t key = ReadAnswerKey(question);
  // A key that is no digit gives 0, just as the key 0 does.
  gs.inputNumber = key >= '0' && key <= '9' ? key - '0' : 0;
}

void AskYesNo(Question question) {
  gs.answerYes = false;
  std::uint8_t key = 0;
  // Keys outside 'A' to 'z' are read again; one within that range other than y or Y means no.
  do {
    key = ReadAnswerKey(question);
  } while (key < 'A' || key > 'z');
  gs.answerYes = key == 'y' || key == 'Y';
}

void Beep() {
  Sound(440);
  Delay(200);
  NoSound();
}

std::int16_t Max(std::int16_t a, std::int16_t b) {
  return a > b ? a : b;
}
std::int16_t Min(std::int16_t a, std::int16_t b) {
  return a < b ? a : b;
}
