#pragma once
// Making the renames in a directory durable, and seeing what others stored there. The build picks the
// implementation: an fsync of the directory natively (src/platform/posix), the page's persistent storage
// in the browser (src/platform/web).

#include <string>

// Returns once the directory's entries survive a power cut (or a closed browser tab); 0, or the error
// number. An empty name is the current directory.
int SyncDirectory(const std::string& directory);

// Brings into the directory what other programs sharing its storage stored there meanwhile (the page's
// other tabs keep their own copy of it), so that a look for a file finds theirs; natively the directory is
// always the one all programs share, and nothing is done.
void RefreshDirectory();
