/*
 * Translates between one entry of a room's log, written as a flat JSON object, and a LogEntry.
 * ParseLogEntry leads a Reader through the text once, collects the members in whatever order they
 * come, and after the closing brace checks that they fit the entry's kind. The caller gets a
 * complete entry or nothing. Unknown members with simple values are passed over, while known ones
 * must have the exact form. FormatLogEntry writes the same form without spaces.
 */
#include "online/log_entry.h"

#include <algorithm>
#include <array>
#include <initializer_list>

#include "data/game_state.h"
#include "online/state_hash.h"

namespace {

// Up to this value a double holds each whole number exactly, so a program that reads JSON numbers
// as doubles gets the same value.
constexpr std::uint64_t kLargestWhole = (std::uint64_t{1} << 53) - 1;

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Neither the quote nor the backslash is among these, so FormatLogEntry can write a device name
// without escaping.
bool IsDeviceChar(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || IsDigit(c) || c == '.' || c == '_' || c == ':' ||
         c == '-';
}

// Reads the text from left to right; every step either takes what it expects or fails, and a failure is
// final.
class Reader {
 public:
  // The reader keeps only a view, and the strings it returns are views into the same text, which
  // must outlive them.
  explicit Reader(std::string_view text) : text_(text) {}

  bool AtEnd() {
    SkipSpace();
    return at_ == text_.size();
  }

  bool Take(char c) {
    SkipSpace();
    if (at_ >= text_.size() || text_[at_] != c) return false;
    ++at_;
    return true;
  }

  // Looks at the next character without consuming it; only the spaces before it are passed.
  bool Peek(char c) {
    SkipSpace();
    return at_ < text_.size() && text_[at_] == c;
  }

  // A string without escapes, its characters printable ASCII.
  std::optional<std::string_view> PlainString() {
    if (!Take('"')) return std::nullopt;
    const std::size_t from = at_;
    while (at_ < text_.size() && text_[at_] != '"') {
      const char c = text_[at_];
      // With escapes refused, the characters between the quotes are the value itself, and a view
      // of them is enough.
      if (c == '\\' || c < ' ' || c > '~') return std::nullopt;
      ++at_;
    }
    if (at_ == text_.size()) return std::nullopt;
    // The old at_ gives the length and the increment then steps over the closing quote: for "ab"
    // from is 1 and at_ is 3, so two characters are returned and at_ becomes 4.
    return text_.substr(from, at_++ - from);
  }

  // A whole number 0 to 2^53 - 1 without sign, fraction, exponent or leading zero.
  std::optional<std::uint64_t> Whole() {
    SkipSpace();
    const std::size_t from = at_;
    std::uint64_t value = 0;
    while (at_ < text_.size() && IsDigit(text_[at_])) {
      // The largest number allowed has 16 digits, so a seventeenth is refused before the 64-bit
      // value could overflow.
      if (at_ - from == 16) return std::nullopt;
      value = value * 10 + static_cast<std::uint64_t>(text_[at_] - '0');
      ++at_;
    }
    const std::size_t length = at_ - from;
    // A lone 0 passes, 05 does not.
    if (length == 0 || (length > 1 && text_[from] == '0') || value > kLargestWhole) return std::nullopt;
    // Refuses 1.5 or 1e3 as a whole instead of stopping after the 1.
    if (at_ < text_.size() && (text_[at_] == '.' || text_[at_] == 'e' || text_[at_] == 'E'))
      return std::nullopt;
    return value;
  }

  // A value of a member this form does not name: a string (escapes allowed), a number, true, false, null.
  bool SkipValue() {
    SkipSpace();
    if (at_ >= text_.size()) return false;
    if (text_[at_] == '"') {
      for (++at_; at_ < text_.size() && text_[at_] != '"'; ++at_) {
        if (static_cast<unsigned char>(text_[at_]) < ' ') return false;
        // A backslash takes the character after it along, so an escaped quote does not end the
        // string; a backslash as the last character of the text fails.
        if (text_[at_] == '\\' && ++at_ == text_.size()) return false;
      }
      if (at_ == text_.size()) return false;
      ++at_;
      return true;
    }
    for (const std::string_view word : {"true", "false", "null"}) {
      if (text_.substr(at_, word.size()) == word) {
        at_ += word.size();
        return true;
      }
    }
    const std::size_t from = at_;
    while (at_ < text_.size() && (IsDigit(text_[at_]) || text_[at_] == '-' || text_[at_] == '+' ||
                                  text_[at_] == '.' || text_[at_] == 'e' || text_[at_] == 'E')) {
      ++at_;
    }
    // The value is thrown away, so only the characters used and the first of them are checked. An
    // opening brace or bracket matches nothing above and fails here, so nested values are refused.
    return at_ > from && (IsDigit(text_[from]) || text_[from] == '-');
  }

 private:
  void SkipSpace() {
    while (at_ < text_.size() && IsSpace(text_[at_])) ++at_;
  }

  std::string_view text_;
  std::size_t at_ = 0;
};

// The members of the form, each at most once.
enum Member : std::size_t { kSequence, kDevice, kTime, kKind, kByte, kRound, kHash, kPlayer, kMemberCount };
// The position found in this table is used as a Member, so the order must be that of the enum.
constexpr std::array<std::string_view, kMemberCount> kMemberNames = {"s", "d", "t", "k", "b", "r", "h", "p"};

// Takes exactly eight lower-case hexadecimal digits, which fill the 32 bits. Each digit moves the
// earlier ones up by four bits: 000000ff goes from 15 to 15 * 16 + 15 = 255.
std::optional<std::uint32_t> HashValue(std::string_view digits) {
  if (digits.size() != 8) return std::nullopt;
  std::uint32_t value = 0;
  for (const char c : digits) {
    int digit = 0;
    if (IsDigit(c)) {
      digit = c - '0';
    } else if (c >= 'a' && c <= 'f') {
      digit = c - 'a' + 10;
    } else {
      return std::nullopt;
    }
    value = value << 4 | static_cast<std::uint32_t>(digit);
  }
  return value;
}

}  // namespace

std::optional<LogEntry> ParseLogEntry(std::string_view text) {
  if (text.size() > kMaxEntryLength) return std::nullopt;
  Reader reader(text);
  if (!reader.Take('{')) return std::nullopt;
  std::array<bool, kMemberCount> seen{};
  LogEntry entry;
  std::string_view kind, hash;
  std::uint64_t byte = 0, round = 0, player = 0;
  // An empty object skips the loop and is refused later for its absent members. Inside the loop
  // each comma must be followed by another member, so a trailing comma fails at PlainString.
  if (!reader.Peek('}')) {
    do {
      const auto name = reader.PlainString();
      if (!name || !reader.Take(':')) return std::nullopt;
      std::size_t member = 0;
      while (member < kMemberCount && kMemberNames[member] != *name) ++member;
      if (member == kMemberCount) {
        if (!reader.SkipValue()) return std::nullopt;
        // In a do-while loop continue goes to the condition, so the comma after the skipped value
        // is still taken.
        continue;
      }
      if (seen[member]) return std::nullopt;
      seen[member] = true;
      std::optional<std::uint64_t> whole;
      std::optional<std::string_view> string;
      switch (member) {
        case kSequence:
        case kTime:
        case kByte:
        case kRound:
        case kPlayer:
          // Numbers are kept in 64 bits for now; b, r and p are narrowed only after the range
          // check of their kind.
          whole = reader.Whole();
          if (!whole) return std::nullopt;
          (member == kSequence ? entry.sequence
           : member == kTime   ? entry.relayMs
           : member == kByte   ? byte
           : member == kRound  ? round
                               : player) = *whole;
          break;
        default:
          string = reader.PlainString();
          if (!string) return std::nullopt;
          if (member == kDevice) {
            entry.device = *string;
          } else {
            (member == kKind ? kind : hash) = *string;
          }
          break;
      }
    } while (reader.Take(','));
  }
  if (!reader.Take('}') || !reader.AtEnd()) return std::nullopt;
  // Presence is tested through seen and not through the values, since 0 is a valid s or t.
  if (!seen[kSequence] || !seen[kDevice] || !seen[kTime] || !seen[kKind]) return std::nullopt;
  if (entry.device.empty() || entry.device.size() > kMaxDeviceLength) return std::nullopt;
  for (const char c : entry.device) {
    if (!IsDeviceChar(c)) return std::nullopt;
  }
  // Beside s, d, t and k, each kind has exactly its own members.
  const auto hasExactly = [&seen](std::initializer_list<Member> own) {
    // Starts at kByte because the four members before it in the enum belong to every kind. The
    // comparison works both ways: a key entry fails without b, and also when r stands beside it.
    for (std::size_t member = kByte; member < kMemberCount; ++member) {
      if (seen[member] != (std::find(own.begin(), own.end(), member) != own.end())) return false;
    }
    return true;
  };
  if (kind == "key") {
    // Checked before the cast, which would turn 256 into 0.
    if (!hasExactly({kByte}) || byte > 255) return std::nullopt;
    entry.kind = EntryKind::key;
    entry.key = static_cast<std::uint8_t>(byte);
  } else if (kind == "tick") {
    if (!hasExactly({})) return std::nullopt;
    entry.kind = EntryKind::tick;
  } else if (kind == "hash") {
    const auto value = HashValue(hash);
    // 32767 is the largest std::int16_t, the type the round is stored in. Without h the hash text
    // is empty and HashValue gives nothing.
    if (!hasExactly({kRound, kHash}) || !value || round < 1 || round > 32767) return std::nullopt;
    entry.kind = EntryKind::hash;
    entry.round = static_cast<std::int16_t>(round);
    entry.stateHash = *value;
  } else if (kind == "take") {
    if (!hasExactly({kPlayer}) || player < 1 || player > kMaxPlayers) return std::nullopt;
    entry.kind = EntryKind::take;
    entry.player = static_cast<std::uint8_t>(player);
  } else {
    return std::nullopt;
  }
  return entry;
}

// Writes s, d, t and k first, then the kind's own members, as in
// {"s":7,"d":"a","t":0,"k":"key","b":65}. Nothing is checked here, so an entry filled with values
// out of range gives a text that ParseLogEntry refuses.
std::string FormatLogEntry(const LogEntry& entry) {
  std::string text = "{\"s\":" + std::to_string(entry.sequence) + ",\"d\":\"" + entry.device +
                     "\",\"t\":" + std::to_string(entry.relayMs) + ",\"k\":";
  switch (entry.kind) {
    case EntryKind::key:
      text += "\"key\",\"b\":" + std::to_string(entry.key);
      break;
    case EntryKind::tick:
      text += "\"tick\"";
      break;
    case EntryKind::hash:
      // The parser accepts a hash only as eight lower-case hexadecimal digits, so StateHashText
      // has to keep to that form.
      text += "\"hash\",\"r\":" + std::to_string(entry.round) + ",\"h\":\"" + StateHashText(entry.stateHash) +
              "\"";
      break;
    case EntryKind::take:
      text += "\"take\",\"p\":" + std::to_string(entry.player);
      break;
  }
  return text + "}";
}
