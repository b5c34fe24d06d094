/*
 * Keeps the running game in two files and brings it back later: one holds the game's record, the
 * other its name. Both must read back soundly before KeptResumePoint reports a game, and
 * LoadResumePoint passes that check before it changes gs or the screen.
 */
#include "flow/resume_point.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "data/file_io.h"
#include "data/game_state.h"
#include "data/saved_game.h"
#include "data/sync_directory.h"
#include "flow/load_game.h"
#include "screen/panels.h"

namespace {

using NameRecord = std::array<std::uint8_t, sizeof(PString<12>)>;

void RemoveResumePoint() {
  const bool removed = std::remove(kResumeRecordFile) == 0;
  // The name file is removed even when there was no record, and the directory is synced if either
  // one went.
  if (std::remove(kResumeNameFile) == 0 || removed) SyncDirectory(".");
}

}  // namespace

void KeepResumePoint() {
  if (gs.quitRequested) {
    RemoveResumePoint();
    return;
  }
  NameRecord name{};
  name[0] = static_cast<std::uint8_t>(gs.gameNumber.size());
  std::copy_n(gs.gameNumber.chars.begin(), gs.gameNumber.size(), name.begin() + 1);
  SaveRecord record{};
  FillSaveRecord(record);
  // The record last: a name kept without its record offers nothing.
  if (WriteRecord(kResumeNameFile, name) == 0) WriteRecord(kResumeRecordFile, record);
}

std::optional<KeptGame> KeptResumePoint() {
  SaveRecord record{};
  NameRecord name{};
  if (ReadRecord(kResumeRecordFile, record) != 0 || !SaveRecordValid(record)) return std::nullopt;
  // A length byte larger than the room behind it would make the string below run past the array.
  if (ReadRecord(kResumeNameFile, name) != 0 || name[0] > name.size() - 1) return std::nullopt;
  return KeptGame{std::string(name.begin() + 1, name.begin() + 1 + name[0]), SavedRoundNumber(record) + 1};
}

bool LoadResumePoint() {
  const auto kept = KeptResumePoint();
  if (!kept) return false;
  const PString<12> fileName = gs.gameFileName;
  // The loader reads whatever file gs.gameFileName names, so it points at the record for this one
  // call and is put back even when loading fails.
  gs.gameFileName = kResumeRecordFile;
  SelectPanel(3);
  ClearPanel();
  const bool loaded = LoadGameFile();
  gs.gameFileName = fileName;
  if (loaded) gs.gameNumber = kept->gameName;
  return loaded;
}
