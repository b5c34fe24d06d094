#pragma once
// The street editor: renames the streets of STREETS.DAT block by block on the text screen.

// The whole run: banner, load, the edit loop until Q, the save when a name changed, the screen cleared.
void StreetEditor();

// Yellow on blue, and the banner.
void ShowBanner();
// Clears namesChanged and loads STREETS.DAT.
void LoadStreetNames();
// Asks for a block, a street of it and its new name, until Q.
void EditBlocks();
// Shows the four names of the block from blockFirst to blockLast, numbered 1 to 4.
void ListBlock();
// Writes STREETS.DAT when namesChanged is set.
void SaveStreetNames();
