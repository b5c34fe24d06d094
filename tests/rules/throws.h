#pragma once
// A whole animated throw for a test's random numbers: the frames before the last show 1 and 1, the last
// frame (the one that counts) shows the given faces.

#include "platform/headless/scripted_random.h"

inline void QueueFinalThrow(ScriptedRandom& random, int die1, int die2, int frames = 20) {
  for (int f = 1; f < frames; ++f) random.QueueThrow(1, 1);
  random.QueueThrow(die1, die2);
}
