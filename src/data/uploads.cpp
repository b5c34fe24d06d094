/*
 * Decides whether an uploaded file may be stored, by its name first, then its size and, for a
 * saved game, its contents, and words the refusal. The size must be settled before the contents,
 * as the bytes are copied into a fixed 439-byte record.
 */
#include "data/uploads.h"

#include <algorithm>

#include "data/saved_game.h"
#include "data/saved_game_name.h"
#include "data/street_names.h"

namespace {

constexpr std::string_view kPrefix = "GAME";
constexpr std::string_view kExtension = ".pty";
constexpr std::size_t kMaxFileName = 12;

// In ASCII the dot and the slash sit just below '0', so neither can be in a game name.
bool IsGameNameChar(char c) {
  return c >= '0' && c <= 'z';
}

std::string SizeText(std::size_t size) {
  return std::to_string(size) + (size == 1 ? " byte" : " bytes");
}

// The name as a message can show it: control characters (a NUL among them) as '?'.
std::string ShownName(std::string_view name) {
  std::string shown(name);
  for (char& c : shown) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
  }
  return shown;
}

}  // namespace

bool IsSavedGameFileName(std::string_view name) {
  // A name shorter than four characters fails here, so the substr below never starts past its end.
  if (!SameFileNameIgnoringCase(name.substr(0, kPrefix.size()), kPrefix)) return false;
  const std::string_view rest = name.substr(kPrefix.size());
  // The game name is the part before the extension's dot, which no game name holds.
  const std::string_view game = rest.substr(0, rest.find('.'));
  if (!std::all_of(game.begin(), game.end(), IsGameNameChar)) return false;
  const std::string full = std::string(kPrefix) + std::string(game) + std::string(kExtension);
  // Compares with the name rebuilt from the game part: GAMEABCDE.pt equals GAMEABCDE.pty cut to 12
  // characters, while the uncut 13 are refused.
  return SameFileNameIgnoringCase(name,
                                  std::string_view(full).substr(0, std::min(full.size(), kMaxFileName)));
}

std::string UploadRefusal(std::string_view name, std::span<const std::uint8_t> bytes) {
  const std::string file = ShownName(name);
  // Matched in exact case: streets.dat goes on to the saved game check and is refused there.
  if (name == kStreetsFileName) {
    if (bytes.size() != kStreetsFileSize) {
      return file + " is refused: a street names file has " + SizeText(kStreetsFileSize) + ", this one " +
             SizeText(bytes.size()) + ".";
    }
    return {};
  }
  if (!IsSavedGameFileName(name)) {
    return "\"" + file + "\" is refused: only STREETS.DAT and saved games named as the game names them " +
           "(GAME, the game's name and .pty, at most 12 characters, for instance GAME7.pty) can be stored.";
  }
  if (bytes.size() != kSaveRecordSize) {
    return file + " is refused: a saved game has " + SizeText(kSaveRecordSize) + ", this one " +
           SizeText(bytes.size()) + ".";
  }
  SaveRecord record{};
  std::copy(bytes.begin(), bytes.end(), record.begin());
  if (!SaveRecordValid(record))
    return file + " is refused: it is damaged (values outside the game's ranges).";
  return {};
}
