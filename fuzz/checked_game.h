#pragma once
// A whole game from the start-up on, as the fuzz targets play it.

// Plays the start-up, the setup menu and every round to the end, the state checked after the menu and after
// each round; a program halt is a fault. A wait for input that has run out ends it with its host's
// exception, which the caller catches.
void PlayCheckedGame();
