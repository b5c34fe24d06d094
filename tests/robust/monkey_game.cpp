/*
 * Plays one game of the whole program with random keys drawn from a seed, from start-up to
 * shutdown, and returns an empty string or a description of the fault with what is needed to
 * repeat it. PlayMonkeyGame clears old game files, resets the global state, plants saved games if
 * one is to be loaded, and plans the opening keys; the MonkeyHost then answers until the game
 * quits. Afterwards the files left behind are checked and the tally is updated. The preparations
 * draw from the host's own dice, so adding or reordering draws changes what a seed plays.
 */
#include "robust/monkey_game.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <limits>
#include <vector>

#include "data/game_state.h"
#include "data/halt.h"
#include "data/saved_game.h"
#include "flow/round_loop.h"
#include "flow/setup_menu.h"
#include "flow/startup.h"
#include "players/computer_players.h"
#include "robust/monkey_host.h"

namespace fs = std::filesystem;

namespace {

// A game that lies within every range, written as a record: what a saved game may hold.
SaveRecord RandomValidRecord(MonkeyRandom& r, bool computers) {
  // The global state serves as the workspace because FillSaveRecord takes the game from there; the
  // caller's state is put back before returning.
  const GameState before = gs;
  gs = GameState{};
  const int players = 1 + r.Below(kMaxPlayers);
  const int squares = 4 * (1 + r.Below(16));
  gs.playerCount = static_cast<std::uint8_t>(players);
  gs.squareCount = static_cast<std::uint8_t>(squares);
  gs.publicCount = static_cast<std::uint8_t>(r.Below(kMaxPublic + 1));
  gs.capLevel = static_cast<std::uint8_t>(r.Below(100));
  gs.roundNumber =
      static_cast<std::int16_t>(r.Chance(10) ? std::numeric_limits<std::int16_t>::max() : r.Below(500));
  for (auto& pos : gs.publicPos) pos = static_cast<std::uint8_t>(r.Below(squares + 1));
  // One time in five any bit pattern, extremes included; one in five zero or a debt of up to 4999;
  // otherwise 0 to 19999.
  auto money = [&r] {
    switch (r.Below(5)) {
      case 0:
        return static_cast<Money>(r.Next());
      case 1:
        return -static_cast<Money>(r.Below(5000));
      default:
        return static_cast<Money>(r.Below(20000));
    }
  };
  for (int p = 1; p <= players; ++p) {
    gs.isOut[p] = r.Chance(20) ? 1 : 0;
    gs.jailTurns[p] = static_cast<std::uint8_t>(r.Chance(15) ? r.Below(256) : 0);
    // Needs the jail turns drawn just before: a player in jail stands on 0, the others anywhere
    // from 0 to the last square.
    gs.position[p] = gs.jailTurns[p] > 0 ? 0 : static_cast<std::uint8_t>(r.Below(squares + 1));
    gs.cash[p] = money();
    gs.loan[p] = r.Chance(30) ? money() : 0;
  }
  for (int s = 1; s <= squares; ++s) {
    gs.owner[s] = static_cast<std::uint8_t>(r.Below(players + 1));
    gs.flats[s] = static_cast<std::uint8_t>(r.Below(10));
    gs.hotels[s] = static_cast<std::uint8_t>(r.Chance(10) ? r.Below(256) : r.Below(3));
    gs.capitalised[s] = r.Chance(10) ? 1 : 0;
  }
  for (int p = 0; p <= players; ++p) {
    std::string name;
    // Up to eight characters of any byte value, zero included; the bracket added below can make it
    // nine.
    for (int i = r.Below(9); i > 0; --i) name += static_cast<char>(r.Below(256));
    if (computers && p > 0 && (p == 1 || r.Chance(50))) name = "[" + name;
    gs.playerName[p] = name;
  }
  SaveRecord record{};
  FillSaveRecord(record);
  gs = before;
  return record;
}

void WriteFile(const fs::path& path, const std::uint8_t* bytes, std::size_t size) {
  // The temporary stream closes at the end of the statement, so the file is complete before the
  // game can open it.
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes), static_cast<std::streamsize>(size));
}

// Saved games to choose from at "Enter Game #": two good ones, a damaged one and, now and then, one cut
// short, which stops the program with error 100 when it is chosen. Returns the names; `shortOne` tells.
std::vector<std::string> PlantSavedGames(MonkeyRandom& r, bool& shortOne, bool computers) {
  std::vector<std::string> names = {"7", "Zq_9"};
  for (const auto& name : names) {
    const SaveRecord record = RandomValidRecord(r, computers);
    // File names are cut to 12 characters. "GAMEZq_9.pty" just fits, but "short" would make 13,
    // which is why its file below is "GAMEshort.pt".
    WriteFile(("GAME" + name + ".pty").substr(0, 12), record.data(), record.size());
  }
  SaveRecord junk{};
  for (auto& byte : junk) byte = static_cast<std::uint8_t>(r.Below(256));
  WriteFile("GAMEjunk.pty", junk.data(), junk.size());
  names.push_back("junk");
  shortOne = r.Chance(10);
  if (shortOne) {
    const SaveRecord record = RandomValidRecord(r, computers);
    // The size drawn is below a whole record's, and may be 0.
    WriteFile("GAMEshort.pt", record.data(), static_cast<std::size_t>(r.Below(kSaveRecordSize)));
    names.push_back("short");
  }
  return names;
}

// The first keys: some the menu ignores, the option, and for a new game a board size (now and then one out
// of range first) and a player count.
// With computers, the names follow: a computer player now and then, always the first.
std::string SetupKeys(MonkeyRandom& r, int option, bool computers) {
  std::string keys;
  for (int i = r.Below(3); i > 0; --i) keys += "q\r+"[r.Below(3)];
  keys += static_cast<char>('0' + option);
  // Loading a game needs no board size or player count; the names to load are offered to the host
  // separately.
  if (option == 1) return keys;
  // 17 to 116 is beyond the 16 blocks allowed, so the menu has to ask again before it gets the
  // valid size that follows.
  if (r.Chance(20)) keys += std::to_string(17 + r.Below(100)) + "\r";
  keys += std::to_string(1 + r.Below(16)) + "\r";
  const int players = 1 + r.Below(kMaxPlayers);
  keys += static_cast<char>('0' + players);
  // The names are planned only with computers, and player 1 then gets the bracket that makes a
  // computer player.
  for (int p = 1; computers && p <= players; ++p) keys += p == 1 || r.Chance(50) ? "[Cpu]\r" : "Ann\r";
  return keys;
}

int PlayersOut() {
  int out = 0;
  for (int p = 1; p <= gs.playerCount; ++p) out += gs.isOut[p] != 0 ? 1 : 0;
  return out;
}

bool IsGameFile(const std::string& name) {
  return name.rfind("GAME", 0) == 0 || name.find(".save-") != std::string::npos;
}

// Works on the current directory and removes whatever begins with GAME, directories included, so
// the games must run in a directory of their own.
void RemoveGameFiles() {
  for (const auto& entry : fs::directory_iterator(fs::current_path())) {
    if (IsGameFile(entry.path().filename().string())) fs::remove_all(entry.path());
  }
}

// Every file the game left is a whole saved game, apart from the ones planted damaged; no temporary file.
std::string FilesFault(const std::vector<std::string>& planted, MonkeyTally& tally) {
  for (const auto& entry : fs::directory_iterator(fs::current_path())) {
    const std::string name = entry.path().filename().string();
    if (name == "STREETS.DAT") continue;
    bool wasPlanted = false;
    // Cuts the name as PlantSavedGames does, or "short" would not match its file. A planted name
    // is passed over even if the game has saved to it since.
    for (const auto& p : planted) wasPlanted = wasPlanted || name == ("GAME" + p + ".pty").substr(0, 12);
    if (wasPlanted) continue;
    if (name.rfind("GAME", 0) != 0) return "a file that is no saved game was left: " + name;
    if (fs::file_size(entry.path()) != kSaveRecordSize)
      return name + " is not " + std::to_string(kSaveRecordSize) + " bytes";
    ++tally.savedFiles;
  }
  return {};
}

}  // namespace

std::string PlayMonkeyGame(std::uint64_t seed, int option, int maxRounds, MonkeyTally& tally,
                           bool computers) {
  RemoveGameFiles();
  gs = GameState{};
  exitHandler = nullptr;
  MonkeyHost host(seed);
  bool shortOne = false;
  std::vector<std::string> planted;
  if (option == 1) {
    planted = PlantSavedGames(host.Dice(), shortOne, computers);
    host.OfferGameNames(planted);
  }
  host.Plan(SetupKeys(host.Dice(), option, computers));
  ComputerPlayers players;
  if (computers) UseAnswerer(&players);
  std::string failure;
  int rounds = 0;
  int outAtStart = 0;
  try {
    StartUp();
    SetupMenu();
    host.CheckSettled("after the setup menu");
    // A loaded game may already have players out; they must not count as bankruptcies of this
    // game.
    outAtStart = PlayersOut();
    do {
      if (rounds == maxRounds) host.EndGame();
      // Leaves some rounds for the exit to come through. With maxRounds 10 the host is told to end
      // at 10, and the failure comes at 13.
      if (rounds > maxRounds + 2) throw MonkeyFailure("the exit menu did not end the game");
      host.NewRound();
      PlayRound();
      ++rounds;
      host.CheckSettled("after round " + std::to_string(rounds));
    } while (!gs.quitRequested);
    ShutDown();
  } catch (const ProgramHalt& halt) {
    // A halt jumps past ShutDown, so the exit handler is run here.
    RunExitHandler();
    // Code 100 is an expected end only if a file cut short was planted; any other halt is a
    // failure.
    if (halt.code == 100 && shortOne) {
      ++tally.halts;
    } else {
      failure = "the program stopped: code " + std::to_string(halt.code) + " " + halt.report;
    }
  } catch (const std::exception& e) {
    failure = e.what();
  }
  exitHandler = nullptr;
  // The players are local to this function and must not stay registered after it returns.
  UseAnswerer(nullptr);
  // The files are looked at only after a clean run, so the first fault is the one reported.
  if (failure.empty()) failure = FilesFault(planted, tally);
  ++tally.games;
  // The clamp keeps a negative difference from wrapping to a huge number in the unsigned tally.
  tally.bankruptcies += static_cast<std::uint64_t>(std::max(0, PlayersOut() - outAtStart));
  tally.rounds += static_cast<std::uint64_t>(rounds);
  tally.turns += host.TurnsChecked();
  tally.keys += host.KeysTyped();
  if (failure.empty()) return {};
  return "game seed " + std::to_string(seed) + ", option " + std::to_string(option) + ", after " +
         std::to_string(rounds) + " rounds: " + failure + "\nrerun with MONKEY_SEED=" + std::to_string(seed) +
         " MONKEY_GAMES=1\nkeys: \"" + EscapedKeys(host.KeyScript()) + "\"";
}
