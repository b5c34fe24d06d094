#pragma once
// Serving a jail term: the count of plays to miss, and the mark leaving the jail box on release.

// Counts the current player's term down; at 0 the player is due for release.
void JailTurn();
// Takes a released player's mark out of the jail box.
void ReleaseFromJail();
