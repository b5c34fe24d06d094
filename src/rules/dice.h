#pragma once
// Two dice thrown with their animation in the dice boxes.

#include <cstdint>

void ThrowDice(std::uint8_t frames);
