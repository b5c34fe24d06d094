/*
 * Turns the saved part of the game state into a fixed record and back. SavedFields lists the
 * fields once, and RecordCodec either writes or reads them, so both directions share one layout.
 * Checking a record and asking its round decode it into a scratch GameState, which leaves gs
 * alone; CopySaveRecord is what puts it into gs. ReadSavedGame therefore validates before it
 * copies, and WriteSavedGame refreshes gs.saveRecord before it writes.
 */
#include "data/saved_game.h"

#include <cstddef>
#include <string>
#include <type_traits>

#include "data/file_io.h"
#include "data/halt.h"
#include "data/saved_game_name.h"

namespace {

// Moves the saved fields between the state and the record in the record's order, little-endian.
template <bool kToRecord>
class RecordCodec {
 public:
  using Bytes = std::conditional_t<kToRecord, std::uint8_t*, const std::uint8_t*>;
  explicit RecordCodec(Bytes bytes) : bytes_(bytes) {}

  void Byte(std::uint8_t& value) {
    if constexpr (kToRecord) {
      bytes_[at_] = value;
    } else {
      value = bytes_[at_];
    }
    ++at_;
  }
  template <typename Int>
  void LittleEndian(Int& value) {
    using Unsigned = std::make_unsigned_t<Int>;
    // The bits travel unsigned, so a negative amount keeps its pattern through the shifts. A
    // 16-bit 300 is 0x012C and is stored as the bytes 2C 01.
    Unsigned bits = 0;
    if constexpr (kToRecord) bits = static_cast<Unsigned>(value);
    for (std::size_t i = 0; i < sizeof(Int); ++i) {
      if constexpr (kToRecord) {
        bytes_[at_ + i] = static_cast<std::uint8_t>(bits >> (8 * i));
      } else {
        bits = static_cast<Unsigned>(bits | static_cast<Unsigned>(bytes_[at_ + i]) << (8 * i));
      }
    }
    if constexpr (!kToRecord) value = static_cast<Int>(bits);
    at_ += sizeof(Int);
  }
  template <typename T, std::size_t N>
  void Table(std::array<T, N>& table) {
    for (T& value : table) {
      if constexpr (sizeof(T) == 1) {
        Byte(value);
      } else {
        LittleEndian(value);
      }
    }
  }
  void Name(PString<8>& name) {
    // The length byte is taken raw, so SaveRecordValid can still see one above 8. All eight
    // character bytes follow whatever the length, which keeps later fields at fixed offsets.
    Byte(name.length);
    Table(name.chars);
  }

 private:
  Bytes bytes_;
  std::size_t at_ = 0;
};

// The order of these calls is the file format: moving, adding or resizing a field shifts all that
// follow it and makes existing saves unreadable.
template <typename Codec>
void SavedFields(Codec& codec, GameState& state) {
  codec.Byte(state.playerCount);
  codec.Byte(state.squareCount);
  codec.Byte(state.publicCount);
  codec.Byte(state.capLevel);
  codec.LittleEndian(state.roundNumber);
  codec.Table(state.publicPos);
  codec.Table(state.position);
  codec.Table(state.jailTurns);
  codec.Table(state.isOut);
  codec.Table(state.loan);
  codec.Table(state.cash);
  codec.Table(state.capitalised);
  codec.Table(state.owner);
  codec.Table(state.flats);
  codec.Table(state.hotels);
  for (auto& name : state.playerName) codec.Name(name);
}

bool IsFlag(std::uint8_t value) {
  return value <= 1;
}

}  // namespace

void NameSavedGame(std::string_view gameName) {
  gs.gameFileName = "GAME" + std::string(gameName) + ".pty";
  gs.gameNumber = gameName;
}

void FillSaveRecord(SaveRecord& record) {
  RecordCodec<true> codec(record.data());
  SavedFields(codec, gs);
}

void CopySaveRecord(const SaveRecord& record) {
  RecordCodec<false> codec(record.data());
  SavedFields(codec, gs);
}

bool SaveRecordValid(const SaveRecord& record) {
  GameState read;
  RecordCodec<false> codec(record.data());
  SavedFields(codec, read);
  const int players = read.playerCount, squares = read.squareCount;
  if (players < 1 || players > kMaxPlayers) return false;
  // Board sizes are four times 1 to 16, as AskBoardSize sets them, so 20 passes and 22 does not.
  if (squares < 4 || squares > kMaxSquares || squares % 4 != 0) return false;
  if (read.publicCount > kMaxPublic || read.capLevel > 99) return false;
  // Slots beyond publicCount are checked too, because "+" at the closing prompt can bring them
  // into play later.
  for (int t = 1; t <= kMaxPublic; ++t) {
    if (read.publicPos[t] > squares) return false;
  }
  // Slot 0 is included: AnnounceWinner falls back to it when no player is left in.
  for (int p = 0; p <= players; ++p) {
    if (read.playerName[p].length > 8) return false;
  }
  for (int p = 1; p <= players; ++p) {
    // Position 0 is valid and means the jail box, just as owner 0 below means an unowned square.
    if (read.position[p] > squares || !IsFlag(read.isOut[p])) return false;
  }
  for (int s = 1; s <= squares; ++s) {
    if (read.owner[s] > players || read.flats[s] > 9 || !IsFlag(read.capitalised[s])) return false;
  }
  return true;
}

std::int16_t SavedRoundNumber(const SaveRecord& record) {
  GameState read;
  RecordCodec<false> codec(record.data());
  SavedFields(codec, read);
  return read.roundNumber;
}

SavedGameRead ReadSavedGame() {
  SaveRecord record{};
  const std::string path = FindSavedGameFile(gs.gameFileName.str());
  const int error = ReadRecord(path, record);
  if (error == kErrorReadPastEnd) RunTimeError(error, "reading " + path);
  if (error != 0) return SavedGameRead::notFound;
  if (!SaveRecordValid(record)) return SavedGameRead::damaged;
  // Reached only with a valid record, so a failed load leaves the running game as it was.
  gs.saveRecord = record;
  CopySaveRecord(gs.saveRecord);
  return SavedGameRead::loaded;
}

std::string SavedGameFileName() {
  return FindSavedGameFile(gs.gameFileName.str());
}

SavedGameWrite WriteSavedGame() {
  FillSaveRecord(gs.saveRecord);
  SavedGameWrite result;
  bool renamed = false;
  result.error = WriteRecord(SavedGameFileName(), gs.saveRecord, &renamed);
  // An error after the rename means the new file already bears the name, unlike a failure before
  // it.
  result.inPlace = result.error != 0 && renamed;
  return result;
}
