#pragma once
// How a game begins: a saved game or a new one; then the player marks and the player panel.

void SetupMenu();
// The end of the setup menu, once a game is set up or loaded: the message panel cleared, the player marks
// beside the header and the player panel.
void ShowPlayers();
