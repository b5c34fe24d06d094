#pragma once
// Naming a game in the message panel, and saving it from the exit menu.

// Asks the game name at "Enter Game #" in the selected panel; sets gameNumber and gameFileName.
void AskGameFileName();

// Asks the name and writes the game. A failed write leaves any older file whole, reports the error number in
// the selected panel and lets the game go on; the result tells whether the game was saved.
bool SaveGame();
