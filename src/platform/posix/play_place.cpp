/*
 * Returns the current directory with a leading home directory written as ~, or an empty string
 * when getcwd fails.
 */
#include "data/play_place.h"

#include <unistd.h>

#include <cstdlib>
#include <string_view>
#include <vector>

std::string PlayPlace() {
  std::vector<char> buffer(4096);
  if (::getcwd(buffer.data(), buffer.size()) == nullptr) return {};
  std::string place(buffer.data());
  const char* home = std::getenv("HOME");
  const std::string_view homeDir = home != nullptr ? home : "";
  // With HOME=/home/al, /home/al/x becomes ~/x but /home/alma stays whole. A HOME of / is not
  // shortened.
  if (homeDir.size() > 1 && place.starts_with(homeDir) &&
      (place.size() == homeDir.size() || place[homeDir.size()] == '/')) {
    place.replace(0, homeDir.size(), "~");
  }
  return place;
}
