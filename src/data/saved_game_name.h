#pragma once
// A saved game's file found as on DOS, where file names ignore the case of their letters.

#include <string>
#include <string_view>

// The file of the current directory that the file name finds: the file spelled exactly so when there is
// one, otherwise the first, in byte-wise ascending order, of the names that differ from it only in the case
// of the letters A-Z; the name itself when nothing matches (a new file keeps the case typed).
std::string FindSavedGameFile(std::string_view fileName);

// True when the names differ at most in the case of the letters A-Z, as DOS compares file names.
bool SameFileNameIgnoringCase(std::string_view a, std::string_view b);
