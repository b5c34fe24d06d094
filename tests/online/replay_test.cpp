// Whole games of a room: played live at one machine and recorded as the relay logs them, then played again
// from the log alone, each must come to the same state at every round's end, the same screen and the same
// saved game, whether the log is caught up with at full speed or played with its waits.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "data/game_state.h"
#include "data/saved_game.h"
#include "flow/play_game.h"
#include "online/log_player.h"
#include "online/recorded_feed.h"
#include "online/room_recorder.h"
#include "online/state_hash.h"
#include "players/computer_players.h"
#include "screen/graphics/framebuffer.h"
#include "support/file_bytes.h"
#include "support/game_test.h"

namespace {

struct Played {
  std::vector<std::uint32_t> states;   // StateHash at each round's end
  std::vector<std::uint32_t> screens;  // the framebuffer's digest at each round's end
  SaveRecord record{};                 // the game at its end
  std::vector<std::uint8_t> saved;     // the file it was saved in, if any
};

// The name the recorder types at "Enter Game #".
const char* const kSavedFile = "GAMERoom.pty";

Played* playing = nullptr;
LogPlayer* replaying = nullptr;

std::uint32_t ScreenDigest() {
  std::uint32_t hash = 2166136261u;
  for (const std::uint8_t pixel : Screen().pixels) hash = (hash ^ pixel) * 16777619u;
  return hash;
}

void RecordRoundEnd() {
  playing->states.push_back(replaying != nullptr ? replaying->RoundEnded() : StateHash());
  playing->screens.push_back(ScreenDigest());
}

class RoomTest : public GameTest {
 protected:
  void TearDown() override {
    UseAnswerer(nullptr);
    GameTest::TearDown();
  }

  // The whole game on host, the computer players in place as on every device.
  Played PlayOn(Host& on, LogPlayer* player) {
    Played played;
    playing = &played;
    replaying = player;
    gs = GameState{};
    ComputerPlayers computer;
    UseAnswerer(&computer);
    UseHost(&on);
    PlayGame(RecordRoundEnd);
    UseHost(&host);
    UseAnswerer(nullptr);
    FillSaveRecord(played.record);
    if (std::filesystem::exists(kSavedFile)) {
      played.saved = ReadBytes(kSavedFile);
      std::filesystem::remove(kSavedFile);
    }
    return played;
  }

  std::vector<std::string> RecordLive(const RoomPlan& plan, Played& live) {
    RoomRecorder recorder(host, plan);
    live = PlayOn(recorder, nullptr);
    recorded = recorder.Log();
    return recorder.Lines();
  }

  // Plays the log and expects the live game's states, screens and record.
  void ExpectReplayed(const std::vector<std::string>& lines, const Played& live, bool catchingUp,
                      std::size_t dropped = 0) {
    RecordedFeed feed(lines, catchingUp);
    LogPlayer player(host, feed);
    const Played replayed = PlayOn(player, &player);
    EXPECT_EQ(replayed.states, live.states) << (catchingUp ? "caught up" : "played with its waits");
    EXPECT_EQ(replayed.screens, live.screens);
    EXPECT_EQ(replayed.record, live.record);
    EXPECT_EQ(replayed.saved, live.saved);
    EXPECT_EQ(player.Dropped(), dropped);
    EXPECT_FALSE(player.FirstOutOfStep().has_value());
    lastWaits = feed.WaitedFor();
  }

  std::vector<RecordedKey> recorded;
  std::vector<std::uint64_t> lastWaits;
};

TEST_F(RoomTest, ALogPlaysToTheStateOfTheLiveGame) {
  const RoomPlan plans[] = {
      {.seed = 1,
       .names = {"Ann", "Bob", "Cy"},
       .devices = {"dev-a", "dev-b", "dev-a"},
       .watchers = {"dev-w"},
       .exitKey = '3'},
      {.seed = 2,
       .setupKey = '4',
       .blocks = 6,
       .names = {"Ann", "Bob"},
       .devices = {"dev-a", "dev-b"},
       .rounds = 15},
      {.seed = 3,
       .setupKey = '4',
       .blocks = 2,
       .names = {"Ann", "Bob", "Cy", "Di"},
       .devices = {"a", "b", "c", "d"},
       .rounds = 60},
  };
  for (const RoomPlan& plan : plans) {
    SCOPED_TRACE("plan seed " + std::to_string(plan.seed));
    Played live;
    const auto lines = RecordLive(plan, live);
    ASSERT_GE(live.states.size(), 2u);
    EXPECT_EQ(live.saved.empty(), plan.exitKey != '3');
    for (const bool catchingUp : {true, false}) ExpectReplayed(lines, live, catchingUp);
  }
}

TEST_F(RoomTest, PlayersAreTheDevicesThatTypedTheirNames) {
  Played live;
  const auto lines =
      RecordLive({.seed = 4, .names = {"Ann", "Bob", "Cy"}, .devices = {"x", "y", "x"}, .rounds = 2}, live);
  RecordedFeed feed(lines);
  LogPlayer player(host, feed);
  PlayOn(player, &player);
  const PlayedBy expected = {"", "x", "y", "x", "", "", ""};
  EXPECT_EQ(player.Players(), expected);
}

// The keys of the second player's turn ordered before the first player's: they wait for their turn.
TEST_F(RoomTest, KeysOfAnotherDeviceWaitForItsTurn) {
  Played live;
  const auto lines =
      RecordLive({.seed = 6, .names = {"Ann", "Bob"}, .devices = {"dev-a", "dev-b"}, .rounds = 12}, live);
  const auto ofTurn = [this](std::size_t i, std::uint8_t p) {
    return i < recorded.size() && recorded[i].entry.kind == EntryKind::key &&
           RowOf(recorded[i].question).whose == Whose::turn && recorded[i].player == p;
  };
  int moved = 0;
  std::vector<std::string> reordered;
  for (std::size_t i = 0; i < recorded.size();) {
    std::size_t first = i, second = i;
    while (ofTurn(second, 1)) ++second;
    std::size_t end = second;
    while (ofTurn(end, 2)) ++end;
    if (second > first && end > second) {
      for (std::size_t k = second; k < end; ++k) reordered.push_back(lines[k]);
      for (std::size_t k = first; k < second; ++k) reordered.push_back(lines[k]);
      moved += static_cast<int>(end - second);
      i = end;
    } else {
      reordered.push_back(lines[i++]);
    }
  }
  ASSERT_GE(moved, 3) << "the game should have turns of both players with questions";
  // The relay numbers the entries in the order it ordered them.
  for (std::size_t k = 0; k < reordered.size(); ++k) {
    LogEntry entry = *ParseLogEntry(reordered[k]);
    entry.sequence = k + 1;
    reordered[k] = FormatLogEntry(entry);
  }
  ExpectReplayed(reordered, live, true);
}

TEST_F(RoomTest, MalformedEntriesChangeNothing) {
  Played live;
  auto lines =
      RecordLive({.seed = 7, .names = {"Ann", "Bob"}, .devices = {"dev-a", "dev-b"}, .rounds = 6}, live);
  const std::vector<std::string> bad = {
      "",
      "garbage",
      R"({"s":999999,"d":"dev-a","t":1767160000000,"k":"key"})",
      R"({"s":999999,"d":"dev-a","t":1767160000000,"k":"key","b":256})",
      R"({"s":999999,"d":"dev a","t":1767160000000,"k":"key","b":13})",
      R"({"s":999999,"d":"dev-a","t":1767160000000,"k":"join"})",
      R"({"s":999999,"d":"dev-a","t":1767160000000,"k":"key","b":13)",
  };
  std::vector<std::string> spoiled;
  std::size_t inserted = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    spoiled.push_back(lines[i]);
    if (i % 5 == 2) {
      spoiled.push_back(bad[inserted % bad.size()]);
      ++inserted;
    }
    // A redelivered entry: its sequence is not above the last one taken.
    if (i % 7 == 3) {
      spoiled.push_back(lines[i]);
      ++inserted;
    }
  }
  ExpectReplayed(spoiled, live, true, inserted);
}

TEST_F(RoomTest, ComputerPlayersPlayTheSameFromTheLog) {
  const RoomPlan plans[] = {
      {.seed = 8,
       .blocks = 3,
       .names = {"Ann", "[Cpu"},
       .devices = {"dev-a", "dev-b"},
       .rounds = 40,
       .keysComeLate = true},
      {.seed = 9,
       .blocks = 2,
       .names = {"[One", "[Two"},
       .devices = {"dev-a", "dev-a"},
       .watchers = {"dev-w"},
       .rounds = 60,
       .keysComeLate = true},
  };
  for (const RoomPlan& plan : plans) {
    SCOPED_TRACE("plan seed " + std::to_string(plan.seed));
    Played live;
    const auto lines = RecordLive(plan, live);
    ASSERT_GE(live.states.size(), 2u);
    for (const bool catchingUp : {true, false}) ExpectReplayed(lines, live, catchingUp);
    EXPECT_FALSE(lastWaits.empty()) << "a wait with a time limit should have asked the relay for the time";
  }
}

}  // namespace
