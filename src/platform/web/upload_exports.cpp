// The checks of the game page's Files part (files_page.js), exported to the page: an uploaded file is
// copied into the upload buffer, then judged by the game's own rules before the page stores it.
#include <emscripten.h>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/saved_game_name.h"
#include "data/uploads.h"

namespace {

std::vector<std::uint8_t> upload;
std::string verdict;

}  // namespace

extern "C" {

// A buffer of `size` bytes for the file to be judged.
EMSCRIPTEN_KEEPALIVE std::uint8_t* WebUploadBuffer(int size) {
  upload.assign(static_cast<std::size_t>(size), 0);
  return upload.data();
}

// The names come with their length in bytes: the name judged is the whole name the page stores, NULs
// included.

// Why the file in the upload buffer may not be stored under the name, or "" when it may; frees the buffer.
EMSCRIPTEN_KEEPALIVE const char* WebUploadRefusal(const char* name, int length) {
  verdict = UploadRefusal(std::string_view(name, static_cast<std::size_t>(length)), upload);
  std::vector<std::uint8_t>().swap(upload);
  return verdict.c_str();
}

EMSCRIPTEN_KEEPALIVE int WebIsSavedGameName(const char* name, int length) {
  return IsSavedGameFileName(std::string_view(name, static_cast<std::size_t>(length))) ? 1 : 0;
}

// The file of the play directory that loading finds for a saved game's name: an upload replaces it.
EMSCRIPTEN_KEEPALIVE const char* WebSavedGameFileFor(const char* name, int length) {
  verdict = FindSavedGameFile(std::string_view(name, static_cast<std::size_t>(length)));
  return verdict.c_str();
}
}
