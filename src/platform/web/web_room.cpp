/*
 * Carries a room's log from the page to the program and the device's keys, hashes and status back
 * to the page. WebRoomEntry queues each line and wakes NextRoomEntry, which hands the lines out in
 * order of arrival and notes the sequence of each. RoomCatchingUp compares that sequence with the
 * one WebRoomJoined stored at the latest welcome. Keys typed here go to the page, not into the
 * entries queue.
 */
#include "platform/web/web_room.h"

#include <emscripten.h>

#include <cstdio>
#include <deque>
#include <optional>

#include "platform/web/web_keys.h"

namespace {

std::deque<std::string> entries;  // given by the page, not yet read
double catchUpTo = 0;             // the room's last sequence at the latest welcome
double lastRead = 0;              // the sequence of the last entry read
std::string ownDevice;
struct Shown {
  bool catchingUp = false;
  std::string turn;
  std::string players;
  bool operator==(const Shown&) const = default;
};
// Empty until the first ShowRoom, so that the first state is sent whatever it holds.
std::optional<Shown> shown;

// The Module entries are in page/program_api.js.
EM_ASYNC_JS(int, web_join_room, (), { return await Module.joinRoom(); });
EM_ASYNC_JS(void, web_wait_for_entry, (), { await Module.waitForRoomEntry(); });
EM_JS(void, web_wake_entry_wait, (), { Module.wakeRoomEntryWait(); });
EM_JS(void, web_want_tick, (double relayMs), { Module.roomWantsTick(relayMs); });
EM_JS(void, web_send_key, (int byte), { Module.roomKey(byte); });
EM_JS(void, web_send_hash, (int round, const char* hash), { Module.roomHash(round, UTF8ToString(hash)); });
EM_JS(void, web_show_room, (int catchingUp, const char* turn, const char* players),
      { Module.showRoom(catchingUp, UTF8ToString(turn), UTF8ToString(players)); });
EM_JS(void, web_out_of_step, (int round), { Module.roomOutOfStep(round); });

// The sequence of an entry's line: the number after "s": (the relay writes it first).
double SequenceOf(const std::string& text) {
  const auto at = text.find("\"s\":");
  // A line without a sequence keeps the previous one, so it leaves RoomCatchingUp's answer
  // unchanged.
  if (at == std::string::npos) return lastRead;
  // The digits are read up to the first other character: from "s":42, come 4 and then 4 * 10 + 2 =
  // 42.
  double sequence = 0;
  for (std::size_t i = at + 4; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    sequence = sequence * 10 + (text[i] - '0');
  }
  return sequence;
}

}  // namespace

bool JoinWebRoom() {
  return web_join_room() == 1;
}

std::string NextRoomEntry() {
  while (entries.empty()) web_wait_for_entry();
  std::string text = std::move(entries.front());
  entries.pop_front();
  // The sequence moves on when the entry is taken, not when it arrives, so entries still queued
  // count as unread.
  lastRead = SequenceOf(text);
  return text;
}

bool RoomCatchingUp() {
  // With a last sequence of 10 at the welcome, this is true after entry 9 is read and false after
  // entry 10.
  return lastRead < catchUpTo;
}

const std::string& OwnRoomDevice() {
  return ownDevice;
}

void WantRoomTick(std::uint64_t relayMs) {
  // A JavaScript number is a double, which holds whole milliseconds exactly up to 2^53.
  web_want_tick(static_cast<double>(relayMs));
}

void PublishRoundHash(std::int16_t round, std::uint32_t hash) {
  // Eight hex digits and the closing NUL. Leading zeros are kept, so 0x2A is sent as "0000002a".
  char hex[9];
  std::snprintf(hex, sizeof hex, "%08x", static_cast<unsigned>(hash));
  web_send_hash(round, hex);
}

void ShowRoom(bool catchingUp, const std::string& turn, const std::string& players) {
  const Shown now{catchingUp, turn, players};
  if (shown == now) return;
  shown = now;
  web_show_room(catchingUp ? 1 : 0, turn.c_str(), players.c_str());
}

void RoomOutOfStep(std::int16_t round) {
  web_out_of_step(round);
}

EMSCRIPTEN_KEEPALIVE void WebRoomEntry(const char* text) {
  // The text is copied into the queue, so the page's buffer need not outlive the call. The entry
  // is queued before the wake so that the woken loop finds it.
  entries.emplace_back(text);
  web_wake_entry_wait();
}

EMSCRIPTEN_KEEPALIVE void WebRoomJoined(double last, const char* device) {
  // A later welcome with a higher sequence makes RoomCatchingUp true again until those entries are
  // read.
  catchUpTo = last;
  ownDevice = device;
}

EMSCRIPTEN_KEEPALIVE int WebRoomKeyDown(const char* key, const char* code, int modifiers) {
  const WebKeyVerdict down = MapWebKeyDown(key, code, static_cast<unsigned>(modifiers));
  // An extended key is sent as two messages, 0 and then its scan code, in that order.
  for (const std::uint8_t byte : down.bytes) web_send_key(byte);
  return PageVerdict(down);
}
