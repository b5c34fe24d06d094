// Games of computer players only, on boards of every size: each must end by itself, with a winner or, where
// nobody can lose any more, through the exit menu's Done; the state is checked after every round.
#include <gtest/gtest.h>

#include <string>

#include "data/game_state.h"
#include "flow/round_loop.h"
#include "players/computer_players.h"
#include "robust/monkey_host.h"
#include "robust/state_checks.h"
#include "screen/panels.h"
#include "support/game_test.h"

namespace {

// Nobody at the keyboard: no key is ever waiting, and reading one is a fault.
class NobodyHost : public HeadlessHost {
 public:
  NobodyHost() { SetTextLog(nullptr); }
  std::uint8_t ReadKey() override { throw std::logic_error("a game of computer players read a key"); }
  bool KeyPressed() override { return false; }
};

class ComputerGamesTest : public GameTest {
 protected:
  void TearDown() override {
    UseAnswerer(nullptr);
    GameTest::TearDown();
  }
};

TEST_F(ComputerGamesTest, EveryGameEndsByItself) {
  NobodyHost nobody;
  MonkeyRandom r(7);
  int won = 0, done = 0;
  const GameState start = gs;
  for (int game = 0; game < 200; ++game) {
    gs = start;
    gs.playerCount = static_cast<std::uint8_t>(2 + r.Below(5));
    gs.playersLeft = gs.playerCount;
    gs.squareCount = static_cast<std::uint8_t>(4 * (1 + r.Below(16)));
    gs.capLevel = static_cast<std::uint8_t>(r.Below(4));
    gs.publicCount = static_cast<std::uint8_t>(r.Below(4));
    for (int t = 1; t <= gs.publicCount; ++t) gs.publicPos[t] = 1;
    for (int p = 1; p <= gs.playerCount; ++p) {
      gs.playerName[p] = "[C" + std::to_string(p);
      gs.cash[p] = WrapMul(gs.squareCount, 200);
    }
    DrawBoard();
    ComputerPlayers players;
    UseAnswerer(&players);
    int rounds = 0;
    while (!gs.quitRequested && rounds < 5000) {
      PlayRound();
      ++rounds;
      const std::string fault = StateFault(StateCheck::consistent);
      ASSERT_TRUE(fault.empty()) << "game " << game << ", round " << rounds << ": " << fault;
    }
    ASSERT_TRUE(gs.quitRequested) << "game " << game << " went on for 5000 rounds";
    (gs.playersLeft == 1 ? won : done) += 1;
  }
  std::cout << won << " games won, " << done << " ended through Done\n";
  EXPECT_GT(won, 0);
}

}  // namespace
