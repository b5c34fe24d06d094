/*
 * Gives each test a private directory under the system's temporary one, entered before StartUp
 * runs and left again before it is deleted.
 */
#include "support/game_test.h"

#include <unistd.h>

#include "data/halt.h"
#include "flow/startup.h"
#include "screen/panels.h"

namespace fs = std::filesystem;

void GameTest::SetUp() {
  previousDir = fs::current_path();
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string("game-test-") + info->test_suite_name() + "-" + info->name();
  // A parameterised test's name holds slashes, which would otherwise split the directory name into
  // nested ones.
  for (char& c : name) {
    if (c == '/') c = '_';
  }
  dir = fs::temp_directory_path() / (name + "-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  fs::copy_file(fs::path(ASSETS_DIR) / "STREETS.DAT", dir / "STREETS.DAT");
  fs::current_path(dir);
  gs = GameState{};
  StartUp();
}

void GameTest::TearDown() {
  exitHandler = nullptr;
  fs::current_path(previousDir);
  fs::remove_all(dir);
}

void GameTest::StartGame(int players, int blocks, Money cash) {
  gs.playerCount = static_cast<std::uint8_t>(players);
  gs.playersLeft = static_cast<std::uint8_t>(players);
  // 3 blocks make 12 squares; above 63 blocks the product no longer fits the eight bits.
  gs.squareCount = static_cast<std::uint8_t>(4 * blocks);
  gs.gameNumber = "New";
  for (int p = 1; p <= players; ++p) {
    gs.playerName[p] = "P" + std::to_string(p);
    gs.cash[p] = cash;
  }
  DrawBoard();
  SelectPanel(2);
  // Leaves the last player current, not player 1.
  for (int p = 1; p <= players; ++p) {
    gs.currentPlayer = static_cast<std::uint8_t>(p);
    DrawPlayerLine(14, 2);
  }
  SelectPanel(3);
  ClearPanel();
}
