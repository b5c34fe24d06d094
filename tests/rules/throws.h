#pragma once
// A whole animated throw for the headless host: the frames before the last show 1 and 1, the last frame
// (the one that counts) shows the given faces.

#include "platform/headless/headless_host.h"

inline void QueueFinalThrow(HeadlessHost& host, int die1, int die2, int frames = 20) {
  for (int f = 1; f < frames; ++f) host.QueueThrow(1, 1);
  host.QueueThrow(die1, die2);
}
