#pragma once
// How a game begins: a saved game or a new one; then the player marks and the player panel.

void SetupMenu();
