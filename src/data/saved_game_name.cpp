/*
 * Tries the exact spelling first and scans the current directory only when that is absent, folding
 * ASCII letters alone.
 */
#include "data/saved_game_name.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>

namespace {

char FoldCase(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace

bool SameFileNameIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return FoldCase(x) == FoldCase(y); });
}

std::string FindSavedGameFile(std::string_view fileName) {
  std::string found(fileName);
  struct stat exact {};
  // lstat does not follow links, so a dangling symbolic link counts as found.
  if (::lstat(found.c_str(), &exact) == 0) return found;
  DIR* directory = ::opendir(".");
  if (directory == nullptr) return found;
  bool matched = false;
  while (const dirent* entry = ::readdir(directory)) {
    const std::string_view name = entry->d_name;
    if (!SameFileNameIgnoringCase(name, fileName)) continue;
    // The flag lets the first match replace the requested name even when it sorts later: game7.pty
    // is taken for GAME7.PTY.
    if (!matched || name < found) found = name;
    matched = true;
  }
  ::closedir(directory);
  return found;
}
