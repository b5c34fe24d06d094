#pragma once
// The page's play directory: /play, kept in the browser's IndexedDB. play_files.js makes and loads it
// before main; every WriteRecord makes it durable again (src/platform/web/sync_directory.cpp).

// Gives the play directory the STREETS.DAT delivered inside the page when it has none, and makes it the
// current directory, with the umask of a usual process (022). Shared by the pages of the game and of the
// editor.
void EnterPlayDirectory();
