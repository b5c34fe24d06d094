#pragma once
// Keyboard, speaker, delay and chance, passed to the host in force.

#include <cstdint>

std::uint8_t ReadKey();
bool KeyPressed();
void Delay(unsigned milliseconds);
void Sound(unsigned hertz);
void NoSound();

// A uniform whole number from 0 to n - 1 (0 when n <= 0).
int Random(int n);
// Seeds the generator from the time of day.
void Randomize();
