#pragma once
// What a sound record, saved game or resume point, loads into: a game within the state's ranges, of one
// player or more on four squares or more, which saved again and loaded again gives the same record. The
// loading draws nothing, so the count of players left (the drawing's) is not checked here.

// Stops the run with a fuzz fault if the game state, just loaded, breaks any of these.
void CheckLoadedGame();
