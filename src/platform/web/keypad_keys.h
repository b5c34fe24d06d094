#pragma once
// The keys the page's touch keypad offers for the question on the screen, with their words. Plain C++,
// tested natively.

#include <string>
#include <string_view>

#include "screen/question.h"
#include "screen/question_table.h"

// What the game state offers now: the board's squares, the players, and the streets of the current block
// that "You may buy :-" lists (OwnSquare's offer: the free streets, else the others' that are not
// capitalised).
GameOffer OfferNow();

// The KeyboardEvent key names of the keys that answer the question, as the question table offers them on
// this board and game, in the keypad's order, separated by spaces: Y N at a yes/no question, the digits
// with Backspace and Enter at a number, the menu's digits, the board's block letters (squareCount / 4 of
// A to P), the streets offered, Enter with + - X at the round's end. A text answer (a name) has Enter,
// and Backspace where it deletes, beside the device's own keyboard.
std::string_view KeypadKeys(Question question, const GameOffer& offer);

// The row's words for the first count keys, a line each (empty where a key has none).
std::string KeypadWords(Question question, std::size_t count);
