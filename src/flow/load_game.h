#pragma once
// Resuming a saved game: its name asked until a sound file is found, then the board, marks and buildings.

// Entered with the message panel selected and cleared.
void LoadGame();
// The same loading without the question: reads gameFileName and draws the game; false, with nothing
// changed, when there is no sound file of that name.
bool LoadGameFile();
