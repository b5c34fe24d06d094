// Any bytes as a resume point's file, only read, for speed: its first 439 bytes as the record, the rest as
// the name. A game is offered only when the record is whole and sound and the name whole (a length byte of 12
// at most and 12 characters); it then has that name and the round after the record's, and its record loads as
// CheckLoadedGame demands.
#include <algorithm>
#include <cstdint>
#include <string>

#include "data/game_state.h"
#include "data/saved_game.h"
#include "flow/resume_point.h"
#include "fuzz_directory.h"
#include "loaded_record.h"

namespace {

constexpr std::size_t kRecord = kSaveRecordSize;
constexpr std::size_t kName = 13;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  UseFuzzDirectory();
  const std::size_t recordSize = std::min(size, kRecord);
  WriteBytes(kDefaultResumeFile, data, size);
  SaveRecord record{};
  std::copy_n(data, recordSize, record.begin());
  const std::uint8_t* name = data + kRecord;
  const bool sound = size >= kRecord + kName && SaveRecordValid(record) && name[0] <= 12;
  const auto kept = KeptResumePoint();
  if (kept.has_value() != sound)
    FuzzFault(sound ? "a sound resume point was not offered" : "a damaged one was");
  if (!kept) return 0;
  if (kept->gameName != std::string(name + 1, name + 1 + name[0])) FuzzFault("the game has another name");
  if (kept->nextRound != SavedRoundNumber(record) + 1) FuzzFault("the game goes on at another round");
  gs = GameState{};
  CopySaveRecord(record);
  CheckLoadedGame();
  return 0;
}
