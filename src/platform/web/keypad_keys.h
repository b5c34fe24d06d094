#pragma once
// The keys the page's touch keypad offers first for the question on the screen. Plain C++, tested natively.

#include <string_view>

#include "screen/question.h"

// The KeyboardEvent key names of the keys that answer the question, as the question table offers them on
// this board and game, in the keypad's order, separated by spaces: Y N at a yes/no question, the digits
// with Backspace and Enter at a number, the menu's digits, the board's block letters (squareCount / 4 of
// A to P), 1 to 4 at a block's streets, Enter with + - X at the round's end. A text answer (a name) has
// Backspace and Enter beside the device's own keyboard.
std::string_view KeypadKeys(Question question, int squareCount, int playerCount);
