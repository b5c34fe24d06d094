#pragma once
// One entry of a room's log as the relay sends it: a JSON object on one line, stamped by the relay with its
// sequence, the device that gave it and the time it was ordered. Every device reads the same text the same
// way: an entry that is not exactly of this form is refused, never half read.
//
//   {"s":12,"d":"dev-a","t":1767160000000,"k":"key","b":13}       a key byte typed on device dev-a
//   {"s":13,"d":"dev-b","t":1767160000250,"k":"tick"}             the relay's time, nothing typed
//   {"s":14,"d":"dev-a","t":1767160003000,"k":"hash","r":3,"h":"0badf00d"}   dev-a's state after round 3
//   {"s":15,"d":"dev-b","t":1767160004000,"k":"take","p":2}       dev-b plays player 2 from now on
//
// s: the relay's sequence, t: the relay's time in milliseconds since 1970 (both whole numbers 0 to
// 2^53 - 1, written without sign, fraction, exponent or leading zero); d: the device, 1 to 64 of
// A-Z a-z 0-9 . _ : -; k: the kind. A key holds b, its byte 0 to 255; a hash holds r, the round 1 to
// 32767, and h, 8 lowercase hexadecimal digits; a take holds p, a player 1 to kMaxPlayers. Members come in
// any order, each once; members of other names are passed over when their value is a string, a number, true,
// false or null. At most kMaxEntryLength bytes; spaces, tabs and line ends between tokens are allowed.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

enum class EntryKind : std::uint8_t { key, tick, hash, take };

struct LogEntry {
  std::uint64_t sequence = 0;
  std::string device;
  std::uint64_t relayMs = 0;
  EntryKind kind = EntryKind::tick;
  std::uint8_t key = 0;         // a key's byte
  std::int16_t round = 0;       // a hash's round
  std::uint32_t stateHash = 0;  // a hash's value
  std::uint8_t player = 0;      // a take's player

  bool operator==(const LogEntry&) const = default;
};

constexpr std::size_t kMaxEntryLength = 1024;
constexpr std::size_t kMaxDeviceLength = 64;

// The entry the text holds, or none when the text is not one entry of the form above.
std::optional<LogEntry> ParseLogEntry(std::string_view text);
// The entry's text in the form above, its members in the order s, d, t, k, then b or r and h.
std::string FormatLogEntry(const LogEntry& entry);
