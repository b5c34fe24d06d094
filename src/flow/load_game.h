#pragma once
// Resuming a saved game: its name asked until a sound file is found, then the board, marks and buildings.

// Entered with the message panel selected and cleared.
void LoadGame();
