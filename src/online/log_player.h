#pragma once
// The game of a room, played from the room's log: a Host in front of the machine's host that gives the
// game the keys of the log and the seeds of the log's times, and nothing else. Every device plays the same
// log to the same game, whichever device it is, however long its waits take.
//
// Keys: each key waits, in the log's order, until a question comes that its device may answer
// (who_may_answer.h); the question takes the first such key. The device whose key is the first of a
// player's name at "Players name" plays that player from then on, until a device takes the player over
// (a take entry: a device gone for good is replaced from another's dialog).
// Time: a clock that each key taken sets to the relay's time of that key and that runs on by the
// milliseconds the game waits (Delay, and a KeyWithin that runs out); it starts at the time of the log's
// first entry. A seed of the time of day is that clock in hundredths of a second, so a throw's seed is
// fixed by the relay's time of the key that led to it. KeyWithin(ms) is true when a key that may answer was
// ordered before the clock plus ms; an entry ordered at that time or later settles that none was.
// Catching up (the feed says so), the game runs at full speed: delays, sound and the waits for time are
// left out, and the screen is shown only once the log is caught up with. Live, the machine shows the screen
// (KeyWithin(0)) before each read of the feed. The machine's own keys are never read: in a room they go to
// the relay.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "online/log_entry.h"
#include "online/who_may_answer.h"
#include "screen/graphics/host.h"

// Where the log's entries come from, in the relay's order.
class LogFeed {
 public:
  virtual ~LogFeed() = default;
  // The next entry's text; when none has come, waits for one as ReadKey waits for a key (the screen shown,
  // the machine's events taken). None when the log has no more entries and never will (a recorded log).
  virtual std::optional<std::string> Next() = 0;
  // True while the feed holds entries the relay ordered before this device caught up with it.
  virtual bool CatchingUp() const = 0;
  // The game waits for the relay's time to pass relayMs: a live feed asks the relay for a tick that will
  // come after it, so that the wait ends without a key.
  virtual void WaitingForTime(std::uint64_t /*relayMs*/) {}
};

// Thrown when the game waits for a key or a seed and the feed has no more entries.
class LogEnded : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// This device's state at a round's end differed from the room's: the device whose hash the room holds.
struct OutOfStep {
  std::int16_t round = 0;
  std::string device;
  std::uint32_t theirs = 0;
  std::uint32_t ours = 0;
};

class LogPlayer : public Host {
 public:
  // The machine shows the screen and plays the sound; the feed gives the log.
  LogPlayer(Host& machine, LogFeed& feed);

  // The flag the machine's host reads: the game runs at full speed while the log is caught up with.
  bool CatchingUp() const { return feed_.CatchingUp(); }
  // Whether device may answer the question now on the screen (a keypad may say whose turn it is).
  bool MayAnswerNow(std::string_view device) const;
  const PlayedBy& Players() const { return playedBy_; }
  // Entries refused as malformed, or with a sequence not above the last one taken.
  std::size_t Dropped() const { return dropped_; }
  std::uint64_t Clock() const { return clock_; }

  // At a round's end (the game's RoundEndHook): the state's hash for that round, compared with the room's.
  // The room's hash of a round is the first one the log holds for it from a device that plays a player
  // (from any device while none does), so that every device agrees on which of two differing devices is
  // out of step; a hash read before the game reached its round is passed over, as is a hash of a device
  // that plays nobody: neither can stop the room.
  std::uint32_t RoundEnded();
  // The hashes of the rounds played, by round number.
  const std::map<std::int16_t, std::uint32_t>& RoundHashes() const { return hashes_; }
  // The first round at which this device's hash differed from the room's.
  const std::optional<OutOfStep>& FirstOutOfStep() const { return outOfStep_; }

  bool OpenGraphics(std::string& reason) override { return machine_.OpenGraphics(reason); }
  void CloseGraphics() override { machine_.CloseGraphics(); }
  std::uint8_t ReadKey() override;
  bool KeyPressed() override;
  bool KeyWithin(unsigned milliseconds) override;
  void Delay(unsigned milliseconds) override;
  void Sound(unsigned hertz) override;
  void NoSound() override { machine_.NoSound(); }
  std::uint32_t TimeOfDaySeed() override;
  void Asking(Question question) override;

 private:
  // Reads the feed's next entry into the keys waiting; false when the log has ended.
  bool ReadEntry();
  // The first key waiting that may answer the question asked, if any.
  std::deque<LogEntry>::iterator FirstAnswer();
  bool CountsForTheRoom(const LogEntry& hash) const;
  void CompareHashes(std::int16_t round);
  [[noreturn]] void Ended(std::string_view waiting) const;

  Host& machine_;
  LogFeed& feed_;
  std::deque<LogEntry> keys_;                    // keys of the log not yet taken
  std::map<std::int16_t, LogEntry> roomHashes_;  // the first hash entry of each round
  std::map<std::int16_t, std::uint32_t> hashes_;
  std::optional<OutOfStep> outOfStep_;
  PlayedBy playedBy_;
  Question asked_ = Question::setupMenu;
  std::uint64_t clock_ = 0;
  std::uint64_t lastOrderedMs_ = 0;  // the relay's time of the last entry read
  std::uint64_t lastSequence_ = 0;
  std::size_t dropped_ = 0;
  bool started_ = false;  // an entry has been read
  bool ended_ = false;
};
