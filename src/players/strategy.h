#pragma once
// The computer's choices: for the current player and the question on the screen, the keys a person would
// type to answer it (a letter, a digit, or digits closed by Enter). Every answer is one the prompt accepts.

#include <string>

#include "screen/question.h"

// The questions of a player's own turn, the only ones a player's strategy answers.
bool IsTurnQuestion(Question question);

// The computer's answer to a question of the current player's turn.
std::string ComputerChoice(Question question);

// A block's letter and a street's number within its block, as typed.
std::string BlockKey(int s);
std::string StreetKey(int s);
