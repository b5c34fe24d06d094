#pragma once
// A room played live at one headless machine, as the relay would log it: each question is answered by a
// key chosen for it and typed on a device that may answer it (a player's own questions on that player's
// device, the others on any device), and each key goes into the log with that device and the time of the
// machine's virtual clock, which is the relay's time here. The game's seeds are that time too.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "data/game_state.h"
#include "online/log_entry.h"
#include "platform/headless/headless_host.h"
#include "screen/graphics/host.h"
#include "screen/question_table.h"

struct RoomPlan {
  std::uint64_t seed = 1;
  char setupKey = '2';  // the setup menu's choice: '2' a new game, '4' a random setup
  int blocks = 4;       // the board's size
  // The players (a name beginning with "[" is a computer player) and the device of each.
  std::vector<std::string> names{};
  std::vector<std::string> devices{};
  // Devices that answer, with the players', the questions that are anyone's.
  std::vector<std::string> watchers{};
  int rounds = 10;
  char exitKey = '1';                     // the round after which the round's end opens the exit menu
  bool keysComeLate = false;              // at a wait with a time limit, a key comes only now and then
  std::uint64_t startMs = 1767160000000;  // the relay's time when the room opens
};

struct RecordedKey {
  LogEntry entry;
  Question question;
  std::uint8_t player;  // the current player when it was read
};

class RoomRecorder : public Host {
 public:
  RoomRecorder(HeadlessHost& machine, RoomPlan plan)
      : machine_(machine), plan_(std::move(plan)), state_(plan_.seed) {
    Record(EntryKind::tick, plan_.devices.front(), 0);
  }

  const std::vector<RecordedKey>& Log() const { return log_; }
  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    for (const RecordedKey& key : log_) lines.push_back(FormatLogEntry(key.entry));
    return lines;
  }

  bool OpenGraphics(std::string& reason) override { return machine_.OpenGraphics(reason); }
  void CloseGraphics() override { machine_.CloseGraphics(); }
  std::uint8_t ReadKey() override {
    if (plan_keys_.empty() || planned_ != asked_) {
      plan_keys_ = Answer(asked_);
      planned_ = asked_;
    }
    const auto key = static_cast<std::uint8_t>(plan_keys_.front());
    plan_keys_.erase(0, 1);
    Record(EntryKind::key, DeviceFor(asked_), key);
    return key;
  }
  bool KeyPressed() override { return true; }
  bool KeyWithin(unsigned milliseconds) override {
    if (plan_.keysComeLate && Below(2) == 0) return machine_.KeyWithin(milliseconds);
    return true;
  }
  void Delay(unsigned milliseconds) override { machine_.Delay(milliseconds); }
  void Sound(unsigned hertz) override { machine_.Sound(hertz); }
  void NoSound() override { machine_.NoSound(); }
  std::uint32_t TimeOfDaySeed() override { return static_cast<std::uint32_t>(Now() / 10); }
  void Asking(Question question) override {
    asked_ = question;
    machine_.Asking(question);
  }

 private:
  std::uint64_t Now() const { return plan_.startMs + machine_.Now(); }

  // splitmix64
  int Below(int n) {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return static_cast<int>((z ^ (z >> 31)) % static_cast<std::uint64_t>(n));
  }

  void Record(EntryKind kind, const std::string& device, std::uint8_t key) {
    LogEntry entry;
    entry.sequence = log_.size() + 1;
    entry.device = device;
    entry.relayMs = Now();
    entry.kind = kind;
    entry.key = key;
    log_.push_back({entry, asked_, gs.currentPlayer});
  }

  const std::string& DeviceFor(Question question) {
    const bool players = question == Question::playerName || RowOf(question).whose == Whose::turn;
    if (players && gs.currentPlayer >= 1 && std::size_t{gs.currentPlayer} <= plan_.devices.size())
      return plan_.devices[gs.currentPlayer - 1u];
    const int anyone = Below(static_cast<int>(plan_.devices.size() + plan_.watchers.size()));
    return anyone < static_cast<int>(plan_.devices.size())
               ? plan_.devices[static_cast<std::size_t>(anyone)]
               : plan_.watchers[static_cast<std::size_t>(anyone) - plan_.devices.size()];
  }

  std::string Amount() { return std::to_string(Below(6) * 100) + "\r"; }

  // The keys of one answer to question.
  std::string Answer(Question question) {
    using enum Question;
    switch (question) {
      case setupMenu:
        return std::string(1, plan_.setupKey);
      case gameName:
        return "Room\r";
      case boardSize:
        return std::to_string(plan_.blocks) + "\r";
      case playerCount:
        return std::to_string(plan_.names.size());
      case playerName:
        return plan_.names[gs.currentPlayer - 1u] + "\r";
      case publicCount:
        return "2\r";
      case capLevel:
        return "3\r";
      case setupCash:
        return std::to_string(1000 + Below(20) * 100) + "\r";
      case setupLoan:
      case setupHotels:
        return "0\r";
      case setupOwner:
      case setupFlats:
        return "0";
      case buying:
      case capitalising:
      case investing:
      case loanOffer:
      case payBack:
      case dipBuy:
        return Below(10) < 6 ? "Y" : "N";
      case investAmount:
      case loanAmount:
      case payBackAmount:
        return Amount();
      case youMayBuy:
      case sellStreet:
      case dipStreet:
        return std::string(1, static_cast<char>('1' + Below(4)));
      case sellBlock:
      case dipBlock:
        return std::string(1, static_cast<char>('A' + Below(plan_.blocks)));
      case winner:
        return "\r";
      case roundEnd:
        if (gs.roundNumber >= plan_.rounds) return "x";
        return std::string(1, "\r\r\r\r\r\r\r\r+-"[Below(10)]);
      case exitMenu:
        return std::string(1, plan_.exitKey);
    }
    return "\r";
  }

  HeadlessHost& machine_;
  RoomPlan plan_;
  std::uint64_t state_;
  std::vector<RecordedKey> log_;
  std::string plan_keys_;
  Question planned_ = Question::setupMenu;
  Question asked_ = Question::setupMenu;
};
