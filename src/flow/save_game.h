#pragma once
// Naming a game in the message panel, and saving it from the exit menu.

// Asks the game name at "Enter Game #" in the selected panel; sets gameNumber and gameFileName.
void AskGameFileName();

// Asks the name and writes the game. A failed write leaves any older file whole, reports "Save failed: N"
// in the selected panel and lets the game go on; the result tells whether the game was saved. A write whose
// new file took the name's place but whose directory sync failed says "Saved, unsynced: N" and counts as
// failed, since the file may not survive a power cut (in the browser: the page's end).
bool SaveGame();
