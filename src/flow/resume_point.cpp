/*
 * Keeps the running game in a file of its own and brings it back later. The file is a save record
 * followed by the game's name, so loading can go through the ordinary saved-game code.
 * KeepResumePoint writes or removes it at the end of a round, KeptResumePoint checks and describes
 * it, and LoadResumePoint loads it after that check.
 */
#include "flow/resume_point.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <span>

#include "data/file_io.h"
#include "data/saved_game.h"
#include "data/sync_directory.h"
#include "flow/load_game.h"
#include "screen/panels.h"

namespace {

using ResumePoint = std::array<std::uint8_t, kResumePointSize>;
constexpr std::size_t kNameAt = kSaveRecordSize;
constexpr std::size_t kNameLength = kResumePointSize - kNameAt - 1;
// The setup menu's name for a game that was never saved.
constexpr const char* kUnsavedName = "New";

std::string resumeFile = kDefaultResumeFile;

// A game loaded or saved has the file name its name gives; a new game from the setup menu has none.
bool NeverSaved() {
  // The file name is tested rather than gameNumber, which holds "New" after an unsaved game is
  // resumed.
  return gs.gameFileName.size() == 0;
}

ResumePoint PointOfGame() {
  // Zero filling gives an unsaved game the name length 0 and makes equal names equal in every
  // byte, which the comparison in KeepResumePoint relies on.
  ResumePoint point{};
  SaveRecord record{};
  FillSaveRecord(record);
  std::copy(record.begin(), record.end(), point.begin());
  if (!NeverSaved()) {
    point[kNameAt] = static_cast<std::uint8_t>(gs.gameNumber.size());
    std::copy_n(gs.gameNumber.chars.begin(), gs.gameNumber.size(), point.begin() + kNameAt + 1);
  }
  return point;
}

void RemoveResumePoint() {
  if (std::remove(resumeFile.c_str()) == 0) SyncDirectory(".");
}

}  // namespace

void UseResumePointFile(const std::string& name) {
  resumeFile = name;
}

void KeepResumePoint() {
  if (gs.quitRequested) {
    RemoveResumePoint();
    return;
  }
  const ResumePoint point = PointOfGame();
  ResumePoint kept{};
  if (ReadRecord(resumeFile, kept) == 0 && kept == point) return;
  WriteRecord(resumeFile, point);
}

std::optional<KeptGame> KeptResumePoint() {
  ResumePoint point{};
  if (ReadRecord(resumeFile, point) != 0 || point[kNameAt] > kNameLength) return std::nullopt;
  SaveRecord record{};
  std::copy_n(point.begin(), record.size(), record.begin());
  if (!SaveRecordValid(record)) return std::nullopt;
  // gs is borrowed to decode the record and put back before returning, so asking about the kept
  // game does not disturb the current one.
  const GameState before = gs;
  CopySaveRecord(record);
  KeptGame kept{std::string(point.begin() + kNameAt + 1, point.begin() + kNameAt + 1 + point[kNameAt]),
                {},
                gs.roundNumber + 1};
  for (int p = 1; p <= gs.playerCount; ++p) kept.players.push_back(gs.playerName[p].str());
  gs = before;
  return kept;
}

bool LoadResumePoint() {
  const auto kept = KeptResumePoint();
  if (!kept) return false;
  const PString<12> fileName = gs.gameFileName;
  // LoadGameFile reads whatever gameFileName names, so the resume file is lent to it and the old
  // name restored whether or not loading works.
  gs.gameFileName = resumeFile;
  SelectPanel(3);
  ClearPanel();
  const bool loaded = LoadGameFile();
  gs.gameFileName = fileName;
  if (!loaded) return false;
  if (kept->gameName.empty()) {
    // gameFileName is left alone here, so the game still counts as never saved unless it already
    // had a file name.
    gs.gameNumber = kUnsavedName;
  } else {
    NameSavedGame(kept->gameName);
  }
  return true;
}
