#pragma once
// The game program's main sequence, the same on every host.

// StartUp, the setup menu, rounds until the game ends, ShutDown. A fatal error leaves it as a ProgramHalt.
void PlayGame();
