#include "screen/web/web_play_directory.h"

#include <sys/stat.h>

#include <filesystem>

namespace {

// Where web.cmake embeds the repository's STREETS.DAT, and where the page keeps its files.
constexpr const char* kDeliveredStreets = "/delivered/STREETS.DAT";
constexpr const char* kPlayDirectory = "/play";

}  // namespace

// A failure here shows later as the game's own "Runtime error 2 at reading STREETS.DAT".
void EnterPlayDirectory() {
  // Emscripten starts with the umask 0777, which gives new files no permissions: a saved game would come
  // back from IndexedDB unreadable.
  ::umask(022);
  std::error_code error;
  const std::filesystem::path play(kPlayDirectory);
  if (!std::filesystem::exists(play / "STREETS.DAT", error)) {
    std::filesystem::copy_file(kDeliveredStreets, play / "STREETS.DAT", error);
  }
  std::filesystem::current_path(play, error);
}
