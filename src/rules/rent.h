#pragma once
// The value of a street, behind every price, and the rent paid on another player's street.

#include <cstdint>

#include "data/money.h"

Money SquareValue(std::uint8_t square);
void Rent();
