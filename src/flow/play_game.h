#pragma once
// The game program's main sequence, the same on every host.

#include "flow/round_loop.h"

// StartUp, the setup menu, rounds until the game ends, ShutDown. A fatal error leaves it as a ProgramHalt.
void PlayGame(RoundEndHook roundEnded = nullptr);
// PlayGame with the game of the resume point (resume_point.h) instead of the setup menu, at its next round;
// the setup menu when that game cannot be read.
void ResumeGame(RoundEndHook roundEnded = nullptr);
