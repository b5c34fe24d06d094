/*
 * Plays the game as a random typist while watching for faults. Key reads, polls and delays first
 * go through Watch, which reads the text drawn since the last call, spots new turns and queues
 * keys for certain prompts. Keys then come from the one already reported as waiting, next from the
 * queue, and last from weighted chance. A faulty state or a game that makes no progress ends in a
 * MonkeyFailure exception.
 */
#include "robust/monkey_host.h"

#include <cstdio>

#include "robust/state_checks.h"
#include "screen/graphics/framebuffer.h"

namespace {

// A prompt is stuck when this many keys in a row change nothing on the screen.
constexpr std::uint64_t kKeysPerPrompt = 2000;
// No turn takes this many keys, and no wait lasts this long on the virtual clock without a key.
constexpr std::uint64_t kKeysPerTurn = 20000;
constexpr std::uint64_t kWaitLimitMs = 30 * 60 * 1000;
// At 5 ms a poll, this many polls in a row are 500 seconds on the virtual clock.
constexpr std::uint64_t kPollLimit = 100000;
constexpr unsigned kPollMs = 5;

// The player lines: the "$" of player p's line stands at (232, 96 + 10 p); white while p plays.
constexpr int kDollarX = 232;
constexpr int kFirstDollarY = 106;
constexpr int kWhite = 15;

constexpr std::uint8_t kEnter = 13;

// Weighted classes of keys: what the prompts take, and now and then anything at all.
struct KeyClass {
  // Share of the picks out of the sum of all weights, 79: a digit comes in 20 of 79.
  int weight;
  const char* keys;  // nullptr: any byte; empty: an extended key (0 and a scan code)
};
constexpr KeyClass kKeyClasses[] = {
    {20, "0123456789"},
    {12, "\r"},
    {10, "yYnN"},
    {6, "ABCDEFGHIJKLMNOP"},
    {6, "abcdefghijklmnop"},
    {4, "QRSTUVWXYZqrstuvwz[]^_`:;<=>?@"},
    {3, "+"},
    {3, "-"},
    {3, "xX"},
    {3, "\b"},
    {2, " !\"#$%&'()*,./{|}~"},
    {5, nullptr},
    {2, ""},
};

}  // namespace

std::uint64_t MonkeyRandom::Next() {
  std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

MonkeyHost::MonkeyHost(std::uint64_t seed) : random_(seed) {
  UseRandomSource(&values_);
}

MonkeyHost::~MonkeyHost() {
  // The source points into this object, so it must be taken back before the object goes.
  UseRandomSource(nullptr);
}

void MonkeyHost::Plan(std::string_view keys) {
  for (const char c : keys) planned_.push_back(static_cast<std::uint8_t>(c));
}

void MonkeyHost::Fail(const std::string& what) const {
  std::string texts;
  for (const auto& text : lastTexts_) texts += " \"" + text + "\"";
  throw MonkeyFailure(what + "; last texts drawn:" + texts);
}

void MonkeyHost::CheckSettled(const std::string& place) {
  if (const std::string fault = StateFault(settledCheck_); !fault.empty()) Fail(place + ": " + fault);
}

void MonkeyHost::Watch() {
  for (const DrawnText& drawn : TextLog()) {
    lastTexts_.push_back(drawn.text);
    if (lastTexts_.size() > 8) lastTexts_.pop_front();
    if (drawn.color == kWhite && drawn.text == "$" && drawn.x == kDollarX) {
      // A line at y = 126 gives (126 - 106) / 10 + 1 = player 3. A player already marked in
      // turnSeen_ starts no new turn, so redrawing the line does not count.
      const int p = (drawn.y - kFirstDollarY) / 10 + 1;
      if (p >= 1 && p <= 6 && !turnSeen_[static_cast<std::size_t>(p)]) {
        turnSeen_[static_cast<std::size_t>(p)] = true;
        turnStarted_ = true;
      }
    } else if (drawn.text == "Enter Game #" && !gameNames_.empty() && random_.Chance(70)) {
      Plan(gameNames_[static_cast<std::size_t>(random_.Below(static_cast<int>(gameNames_.size())))] + "\r");
    } else if (drawn.text == "[ PRESS ANY KEY ]" && ending_) {
      // Whatever was coming (the second byte of an extended key, a key seen waiting) makes way.
      planned_.clear();
      waiting_.reset();
      Plan("x1");
    }
  }
  ClearTextLog();
  if (turnStarted_) {
    turnStarted_ = false;
    keysThisTurn_ = 0;
    ++turnsChecked_;
    CheckSettled("at the start of a turn");
  }
}

std::uint8_t MonkeyHost::RandomKey() {
  int total = 0;
  for (const auto& c : kKeyClasses) total += c.weight;
  int pick = random_.Below(total);
  for (const auto& c : kKeyClasses) {
    // The pick is used up class by class: 25 less 20 for the digits leaves 5, and less 12 falls
    // below zero, so the key is Enter.
    if ((pick -= c.weight) >= 0) continue;
    if (c.keys == nullptr) return static_cast<std::uint8_t>(random_.Below(256));
    const std::string_view keys(c.keys);
    if (keys.empty()) {
      // The queue is empty whenever a random key is made, so this scan code is the very next key
      // after the 0.
      Plan(std::string(1, static_cast<char>(59 + random_.Below(26))));
      return 0;
    }
    return static_cast<std::uint8_t>(
        keys[static_cast<std::size_t>(random_.Below(static_cast<int>(keys.size())))]);
  }
  return kEnter;
}

std::uint8_t MonkeyHost::NextKey() {
  if (waiting_) {
    const std::uint8_t key = *waiting_;
    waiting_.reset();
    return key;
  }
  if (!planned_.empty()) {
    const std::uint8_t key = planned_.front();
    planned_.pop_front();
    return key;
  }
  return RandomKey();
}

std::uint8_t MonkeyHost::ReadKey() {
  Watch();
  if (const std::string fault = StateFault(StateCheck::ranges); !fault.empty())
    Fail("at a key read: " + fault);
  const std::uint64_t changes = Screen().changes;
  // Counts reads in a row between which the screen's change counter stood still; one change starts
  // it afresh.
  keysWithoutChange_ = changes == lastChanges_ ? keysWithoutChange_ + 1 : 0;
  lastChanges_ = changes;
  if (keysWithoutChange_ > kKeysPerPrompt) {
    Fail("a prompt took " + std::to_string(keysWithoutChange_) + " keys without a change on the screen");
  }
  if (++keysThisTurn_ > kKeysPerTurn) Fail("a turn took " + std::to_string(kKeysPerTurn) + " keys");
  idlePolls_ = 0;
  waitedMs_ = 0;
  const std::uint8_t key = NextKey();
  script_.push_back(static_cast<char>(key));
  return key;
}

bool MonkeyHost::KeyPressed() {
  Watch();
  // A key once reported stays in waiting_ until NextKey hands it out, so the read that follows a
  // true result gets that same key.
  if (!waiting_ && !planned_.empty()) {
    waiting_ = planned_.front();
    planned_.pop_front();
  }
  if (!waiting_ && random_.Chance(30)) waiting_ = RandomKey();
  if (waiting_) return true;
  if (++idlePolls_ > kPollLimit) Fail("KeyPressed polled " + std::to_string(kPollLimit) + " times");
  // The base class's Delay moves the clock without adding to waitedMs_; polling is bounded by
  // kPollLimit instead.
  HeadlessHost::Delay(kPollMs);
  return false;
}

bool MonkeyHost::KeyWithin(unsigned milliseconds) {
  if (KeyPressed()) return true;
  Delay(milliseconds);
  return false;
}

void MonkeyHost::Delay(unsigned milliseconds) {
  Watch();
  waitedMs_ += milliseconds;
  if (waitedMs_ > kWaitLimitMs) Fail("the game waited 30 minutes without reading a key");
  HeadlessHost::Delay(milliseconds);
}

void MonkeyHost::Asking(Question question) {
  // A question shows that the game is moving on, so the waiting time starts again.
  waitedMs_ = 0;
  HeadlessHost::Asking(question);
}

std::string EscapedKeys(std::string_view keys) {
  std::string out;
  for (const char c : keys) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte == '\\' || byte == '"') {
      out += '\\';
      out += c;
    } else if (byte >= 32 && byte < 127) {
      out += c;
    } else {
      // Room for the backslash, three digits and the closing zero. Three digits are written even
      // for small bytes, so a digit that follows is not read as part of the escape: Enter and "1"
      // give \0151.
      char octal[5];
      std::snprintf(octal, sizeof octal, "\\%03o", byte);
      out += octal;
    }
  }
  return out;
}
