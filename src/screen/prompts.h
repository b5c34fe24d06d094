#pragma once
// Lines of text, typed text and numbers, menu keys, yes/no answers and the beep, in the current panel.

#include <cstdint>
#include <string_view>

#include "screen/question.h"

void WriteLine(std::uint8_t x, std::string_view text);
// Builds the text in messageText (which keeps its first 40 characters) and writes that as a line.
void WriteMessage(std::uint8_t x, std::string_view text);
// The key readers name the question they answer (the keypad shows its keys, a computer player may answer it).
void ReadText(std::uint8_t low, std::uint8_t high, Question question);
void ReadNumber(Question question);
void ReadMenuKey(Question question);
void AskYesNo(Question question);
void Beep();

std::int16_t Max(std::int16_t a, std::int16_t b);
std::int16_t Min(std::int16_t a, std::int16_t b);

// The decimal value of a text of digits as a signed 32-bit number; 0 when empty or too large.
std::int32_t DecimalValue(std::string_view digits);
