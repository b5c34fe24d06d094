#pragma once
// Making the renames in a directory durable. The build picks the implementation: an fsync of the
// directory natively (src/platform/posix), the page's persistent storage in the browser (src/platform/web).

#include <string>

// Returns once the directory's entries survive a power cut (or a closed browser tab); 0, or the error
// number. An empty name is the current directory.
int SyncDirectory(const std::string& directory);
