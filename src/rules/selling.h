#pragma once
// Picking any street by block letter and number, and selling one of the current player's streets.

#include <cstdint>

#include "screen/question.h"

// "  Name It", then a block letter A..P (either case): sets blockFirst.
void ChooseBlock(Question question);
// Lists the four streets of blockSquare in panel 3 and reads 1..4 into inputNumber.
void ChooseStreet(Question question);
// The current player sells one of its streets on the board to the bank for its value.
void SellStreet();

// Fills blockSquare with the four squares of the block starting at blockFirst.
void ListBlockSquares();
