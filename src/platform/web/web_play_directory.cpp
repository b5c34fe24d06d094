#include "platform/web/web_play_directory.h"

#include <emscripten.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Where web.cmake embeds the repository's STREETS.DAT, and where the page keeps its files.
constexpr const char* kDeliveredStreets = "/delivered/STREETS.DAT";
constexpr const char* kPlayDirectory = "/play";
constexpr const char* kPlayStreets = "/play/STREETS.DAT";

// One read and one write of emscripten's file system. std::filesystem::copy_file copies through libc++'s
// file streams here, which made up more than half of each program's .wasm and took milliseconds before
// the first frame. The Module entries are page/program_api.js's.
EM_JS(void, web_copy_file, (const char* from, const char* to),
      { Module.copyFile(UTF8ToString(from), UTF8ToString(to)); });
EM_JS(void, web_play_directory_loaded, (), { Module.playDirectoryLoaded(); });
EM_JS(int, web_streets_kept_unloaded, (),
      { return Module.unloadedPlayEntries().includes('STREETS.DAT') ? 1 : 0; });

}  // namespace

// A failure here shows later as the game's own "Runtime error 2 at reading STREETS.DAT".
void EnterPlayDirectory() {
  // Emscripten starts with the umask 0777, which gives new files no permissions: a saved game would come
  // back from IndexedDB unreadable.
  ::umask(022);
  // A STREETS.DAT kept in the browser that could not be loaded is not replaced: the program's read error
  // says so, and the page names it.
  struct stat streets {};
  if (::stat(kPlayStreets, &streets) != 0 && web_streets_kept_unloaded() == 0) {
    web_copy_file(kDeliveredStreets, kPlayStreets);
  }
  ::chdir(kPlayDirectory);
  // The delivered STREETS.DAT counts as stored: it goes to IndexedDB only once it is changed.
  web_play_directory_loaded();
}
