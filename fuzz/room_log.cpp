// Any bytes as a room's log, one entry a line, played from the start-up on with the computer players in
// place: every line the parser takes is written back to the same entry, the game ends or waits for more of
// the log without fault, and its state stays whole after every round.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "checked_game.h"
#include "data/game_state.h"
#include "data/halt.h"
#include "fuzz_directory.h"
#include "online/log_entry.h"
#include "online/log_player.h"
#include "online/recorded_feed.h"
#include "platform/headless/headless_host.h"
#include "players/computer_players.h"
#include "screen/graphics/graph.h"

namespace {

std::vector<std::string> Lines(std::string_view text) {
  std::vector<std::string> lines;
  for (std::size_t from = 0; from <= text.size();) {
    const std::size_t end = std::min(text.find('\n', from), text.size());
    lines.emplace_back(text.substr(from, end - from));
    from = end + 1;
  }
  return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string> lines = Lines(std::string_view(reinterpret_cast<const char*>(data), size));
  for (const std::string& line : lines) {
    const auto entry = ParseLogEntry(line);
    if (entry && ParseLogEntry(FormatLogEntry(*entry)) != entry)
      FuzzFault("an entry read back differs: " + line);
  }
  EnterFuzzDirectory();
  gs = GameState{};
  exitHandler = nullptr;
  {
    HeadlessHost machine;
    SetTextLog(nullptr);
    RecordedFeed feed(lines);
    LogPlayer player(machine, feed);
    UseHost(&player);
    ComputerPlayers computer;
    UseAnswerer(&computer);
    try {
      PlayCheckedGame();
    } catch (const LogEnded&) {
    }
    UseAnswerer(nullptr);
    UseHost(&machine);
  }
  exitHandler = nullptr;
  return 0;
}
