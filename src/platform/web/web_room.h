#pragma once
// A room's log over the page: page/room.js keeps the WebSocket to the relay, hands the program every entry
// of the room's log (WebRoomEntry) and sends the device's own keys to the relay instead of to the program
// (WebRoomKeyDown). The program's main plays these entries on a LogPlayer in front of the web host.

#include <cstdint>
#include <string>

// Waits for the page to join the room its address names: true once the relay welcomed this device, false
// when the page plays alone (no room, or a relay that cannot be reached).
bool JoinWebRoom();
// The next entry's line of the room's log; waits for one as ReadKey waits for a key.
std::string NextRoomEntry();
// True until the entries up to the room's last sequence at the latest welcome are read.
bool RoomCatchingUp();
// This device's id in the room, as the relay stamps its entries.
const std::string& OwnRoomDevice();
// Asks the relay for a tick ordered after the relay's time relayMs.
void WantRoomTick(std::uint64_t relayMs);
// Publishes this device's state hash after the round.
void PublishRoundHash(std::int16_t round, std::uint32_t hash);
// The page shows the room: catching up, whose turn it is on another device ('' for none), and the game's
// players (a line each, its fields split by tabs: the player's number, the device that plays it or '' for
// any device, the name so far, "in" or "out"). Told only what changed.
void ShowRoom(bool catchingUp, const std::string& turn, const std::string& players);
// This device differed from another at the end of round: the page says so and plays the log again, unless
// playing it again found the same round out of step.
void RoomOutOfStep(std::int16_t round);

extern "C" {
// From room.js: an entry's line as the relay sent it.
void WebRoomEntry(const char* text);
// From room.js at every welcome: the room's last sequence then, and this device's id in the room.
void WebRoomJoined(double last, const char* device);
// A keydown in a room: its key bytes go to the relay (Module.roomKey); returns PageVerdict.
int WebRoomKeyDown(const char* key, const char* code, int modifiers);
}
