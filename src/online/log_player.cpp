/*
 * Reads the feed only when the keys already queued cannot settle what the game asks. ReadEntry
 * sorts one entry into the queue or the tables of players and hashes, and the key methods then
 * search again, since a take may have changed who may answer. After the first entry has set the
 * clock, only taken keys and waits move it, so reading ahead leaves the seeds alone. Asking must
 * come before the key calls, as asked_ decides whose keys count.
 */
#include "online/log_player.h"

#include <algorithm>

#include "data/game_state.h"
#include "online/state_hash.h"

LogPlayer::LogPlayer(Host& machine, LogFeed& feed) : machine_(machine), feed_(feed) {}

bool LogPlayer::MayAnswerNow(std::string_view device) const {
  return MayAnswer(asked_, gs.currentPlayer, playedBy_, device);
}

bool LogPlayer::ReadEntry() {
  if (ended_) return false;
  // Live, the game is about to wait for the relay: the machine shows the screen as it stands.
  if (!CatchingUp()) machine_.KeyWithin(0);
  std::optional<std::string> text = feed_.Next();
  if (!text) {
    // Remembered, so that later calls fail at once without asking the feed again.
    ended_ = true;
    return false;
  }
  std::optional<LogEntry> entry = ParseLogEntry(*text);
  // The first entry may have any sequence, 0 included; after 12, another 12 or an 11 is dropped,
  // while 14 passes. True is still returned, because the log goes on.
  if (!entry || (started_ && entry->sequence <= lastSequence_)) {
    ++dropped_;
    return true;
  }
  if (!started_) clock_ = entry->relayMs;
  started_ = true;
  lastSequence_ = entry->sequence;
  // Never lowered: KeyWithin takes it as proof that the relay's time has reached a deadline.
  lastOrderedMs_ = std::max(lastOrderedMs_, entry->relayMs);
  switch (entry->kind) {
    case EntryKind::key:
      keys_.push_back(std::move(*entry));
      break;
    case EntryKind::tick:
      break;
    case EntryKind::hash:
      if (CountsForTheRoom(*entry) && roomHashes_.emplace(entry->round, *entry).second) {
        CompareHashes(entry->round);
      }
      break;
    case EntryKind::take:
      playedBy_[entry->player] = entry->device;
      break;
  }
  return true;
}

// Looked up anew on each call: the name is a view into playedBy_, which a take read in between may
// overwrite.
std::deque<LogEntry>::iterator LogPlayer::FirstAnswer() {
  const auto only = OnlyAnswerer(asked_, gs.currentPlayer, playedBy_);
  if (!only) return keys_.begin();
  return std::find_if(keys_.begin(), keys_.end(),
                      [&only](const LogEntry& key) { return key.device == *only; });
}

void LogPlayer::Ended(std::string_view waiting) const {
  throw LogEnded("the log ended while the game " + std::string(waiting) + " (question " +
                 std::to_string(static_cast<int>(asked_)) + ")");
}

std::uint8_t LogPlayer::ReadKey() {
  auto answer = FirstAnswer();
  while (answer == keys_.end()) {
    if (!ReadEntry()) Ended("waited for a key");
    answer = FirstAnswer();
  }
  // Moved out first, since the erase destroys the element.
  const LogEntry key = std::move(*answer);
  keys_.erase(answer);
  clock_ = key.relayMs;
  if (asked_ == Question::playerName && gs.currentPlayer >= 1 && gs.currentPlayer <= kMaxPlayers &&
      playedBy_[gs.currentPlayer].empty()) {
    playedBy_[gs.currentPlayer] = key.device;
  }
  return key.key;
}

bool LogPlayer::KeyPressed() {
  if (FirstAnswer() != keys_.end()) return true;
  if (!ReadEntry()) Ended("tested for a key");
  return FirstAnswer() != keys_.end();
}

// With the clock at 1000 and 500 ms, a key of 1499 gives true and leaves the clock for ReadKey to
// set; a key of 1500 stays queued, the clock becomes 1500 and the result is false. The log's end
// also gives false, not LogEnded.
bool LogPlayer::KeyWithin(unsigned milliseconds) {
  const std::uint64_t deadline = clock_ + milliseconds;
  for (;;) {
    if (const auto answer = FirstAnswer(); answer != keys_.end()) {
      if (answer->relayMs < deadline) return true;
      break;
    }
    if (lastOrderedMs_ >= deadline) break;
    if (!CatchingUp()) feed_.WaitingForTime(deadline);
    if (!ReadEntry()) break;
  }
  clock_ = deadline;
  return false;
}

void LogPlayer::Delay(unsigned milliseconds) {
  // Counted even while catching up, or later seeds would differ from those of a live device.
  clock_ += milliseconds;
  if (!CatchingUp()) machine_.Delay(milliseconds);
}

void LogPlayer::Sound(unsigned hertz) {
  if (!CatchingUp()) machine_.Sound(hertz);
}

std::uint32_t LogPlayer::TimeOfDaySeed() {
  while (!started_) {
    if (!ReadEntry()) Ended("took a seed");
  }
  // Cut to the low 32 bits: a clock of 1767160000250 gives 176716000025, hence 622340889.
  return static_cast<std::uint32_t>(clock_ / 10);
}

void LogPlayer::Asking(Question question) {
  asked_ = question;
  machine_.Asking(question);
}

bool LogPlayer::CountsForTheRoom(const LogEntry& hash) const {
  if (hash.round > gs.roundNumber) return false;
  const bool anyPlayed =
      std::any_of(playedBy_.begin(), playedBy_.end(), [](const auto& by) { return !by.empty(); });
  return !anyPlayed || std::find(playedBy_.begin(), playedBy_.end(), hash.device) != playedBy_.end();
}

// Either hash may come first, so both ReadEntry and RoundEnded call this, and nothing happens
// until both are there.
void LogPlayer::CompareHashes(std::int16_t round) {
  const auto ours = hashes_.find(round);
  const auto room = roomHashes_.find(round);
  if (outOfStep_ || ours == hashes_.end() || room == roomHashes_.end()) return;
  if (room->second.stateHash != ours->second) {
    outOfStep_ = OutOfStep{round, room->second.device, room->second.stateHash, ours->second};
  }
}

std::uint32_t LogPlayer::RoundEnded() {
  const std::uint32_t hash = StateHash();
  hashes_[gs.roundNumber] = hash;
  CompareHashes(gs.roundNumber);
  return hash;
}
