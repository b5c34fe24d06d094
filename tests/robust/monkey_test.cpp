// Whole games played by the monkey from each setup menu option. The budget and the seed can be given:
//   MONKEY_SEED=N (first game's seed, default 1), MONKEY_GAMES=N (games per option, default 500),
//   MONKEY_ROUNDS=N (rounds before the game is ended through the exit menu, default 30).
// The games with computer players take their own budget: MONKEY_COMPUTER_GAMES=N (per option, default 300).
// Game i of an option plays from seed MONKEY_SEED + i, so a failing game is played again alone with its seed
// and MONKEY_GAMES=1.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "robust/monkey_game.h"

namespace fs = std::filesystem;

namespace {

std::uint64_t Setting(const char* name, std::uint64_t fallback) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? std::strtoull(value, nullptr, 10) : fallback;
}

class MonkeyTest : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    previousDir = fs::current_path();
    dir = fs::temp_directory_path() /
          ("monkey-" + std::to_string(GetParam()) + "-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::copy_file(fs::path(ASSETS_DIR) / "STREETS.DAT", dir / "STREETS.DAT");
    fs::current_path(dir);
  }
  void TearDown() override {
    fs::current_path(previousDir);
    fs::remove_all(dir);
  }

  fs::path dir;
  fs::path previousDir;
};

void PlayMonkeyGames(int option, bool computers) {
  const std::uint64_t seed = Setting("MONKEY_SEED", 1);
  const std::uint64_t games =
      computers ? Setting("MONKEY_COMPUTER_GAMES", 300) : Setting("MONKEY_GAMES", 500);
  const int rounds = static_cast<int>(Setting("MONKEY_ROUNDS", 30));
  MonkeyTally tally;
  int failures = 0;
  for (std::uint64_t i = 0; i < games && failures < 3; ++i) {
    const std::string failure = PlayMonkeyGame(seed + i, option, rounds, tally, computers);
    if (!failure.empty()) {
      ++failures;
      ADD_FAILURE() << failure;
    }
  }
  std::cout << "option " << option << (computers ? " with computer players" : "") << ": " << tally.games
            << " games, " << tally.rounds << " rounds, " << tally.turns << " turns checked, " << tally.keys
            << " keys, " << tally.savedFiles << " saved games, " << tally.bankruptcies
            << " players gone bankrupt, " << tally.halts << " stops on a short file\n";
  EXPECT_GT(tally.turns, tally.games) << "the games hardly played";
}

TEST_P(MonkeyTest, WholeGamesKeepTheStateWhole) {
  PlayMonkeyGames(GetParam(), false);
}

// Some players are computer players, the others the monkey's keys: its keys typed in a computer player's
// turn wait for the monkey's next question.
TEST_P(MonkeyTest, WholeGamesWithComputerPlayersKeepTheStateWhole) {
  PlayMonkeyGames(GetParam(), true);
}

std::string OptionName(const ::testing::TestParamInfo<int>& option) {
  return "Option" + std::to_string(option.param);
}

INSTANTIATE_TEST_SUITE_P(SetupOption, MonkeyTest, ::testing::Values(1, 2, 3, 4), OptionName);

}  // namespace
