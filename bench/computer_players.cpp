// Whole two-player games on the headless host between the computer players' strategy and its rivals: one
// that answers at random, one that always says yes and invests all it has. Prints each strategy's share of
// games won with its 95 % confidence interval (Wilson), the rounds a game lasts, and the games stopped at
// the round cap (counted as not won). The computer takes the first seat in half of the games.
//   bench_computer_players [games per match, default 1000] [round cap, default 500]
#include "players/computer_players.h"

#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "data/game_state.h"
#include "data/halt.h"
#include "flow/round_loop.h"
#include "flow/startup.h"
#include "platform/headless/headless_host.h"
#include "rival_strategies.h"
#include "screen/panels.h"

namespace fs = std::filesystem;

namespace {

// Nobody at the keyboard: a key read is a fault, and no key is ever waiting.
class BenchHost : public HeadlessHost {
 public:
  BenchHost() { SetTextLog(nullptr); }
  std::uint8_t ReadKey() override { throw std::logic_error("a game of computer players read a key"); }
  bool KeyPressed() override { return false; }
};

// A new game on the full board: 12,800 each, as a new game gives, two public tokens, cap level 3.
void NewTwoPlayerGame(const char* first, const char* second) {
  gs = GameState{};
  StartUp();
  gs.playerCount = 2;
  gs.playersLeft = 2;
  gs.squareCount = 64;
  gs.capLevel = 3;
  gs.publicCount = 2;
  gs.gameNumber = "Bench";
  for (int t = 1; t <= gs.publicCount; ++t) gs.publicPos[t] = 1;
  gs.playerName[1] = first;
  gs.playerName[2] = second;
  for (int p = 1; p <= 2; ++p) gs.cash[p] = WrapMul(gs.squareCount, 200);
  DrawBoard();
  SelectPanel(3);
  ClearPanel();
}

struct Match {
  int won = 0, lost = 0, capped = 0, games = 0;
  long long rounds = 0;
};

// Plays one game; returns the winner's seat (1 or 2), 0 when nobody won.
int PlayOne(ComputerPlayers::Strategy first, ComputerPlayers::Strategy second, int roundCap,
            long long& rounds, bool& capped) {
  ComputerPlayers players;
  players.Play(1, std::move(first));
  players.Play(2, std::move(second));
  UseAnswerer(&players);
  NewTwoPlayerGame("[One", "[Two");
  int round = 0;
  while (!gs.quitRequested && round < roundCap) {
    PlayRound();
    ++round;
  }
  UseAnswerer(nullptr);
  rounds += round;
  capped = !gs.quitRequested;
  if (gs.playersLeft != 1) return 0;
  return gs.isOut[1] == 0 ? 1 : 2;
}

Match PlayMatch(const std::function<ComputerPlayers::Strategy(int)>& rival, int games, int roundCap) {
  Match match;
  for (int g = 0; g < games; ++g) {
    const bool computerFirst = g % 2 == 0;
    ComputerPlayers::Strategy computer = ComputerChoice;
    bool capped = false;
    const int winner = computerFirst ? PlayOne(computer, rival(g), roundCap, match.rounds, capped)
                                     : PlayOne(rival(g), computer, roundCap, match.rounds, capped);
    const int computerSeat = computerFirst ? 1 : 2;
    if (winner == computerSeat) {
      ++match.won;
    } else if (winner != 0) {
      ++match.lost;
    }
    match.capped += capped ? 1 : 0;
    ++match.games;
  }
  return match;
}

void Report(const char* name, const Match& m, double seconds) {
  const double n = m.games, p = m.won / n, z = 1.96;
  const double centre = (p + z * z / (2 * n)) / (1 + z * z / n);
  const double half = z * std::sqrt(p * (1 - p) / n + z * z / (4 * n * n)) / (1 + z * z / n);
  std::printf(
      "computer vs %-7s %5d games: won %5.1f %% (95 %% CI %.1f-%.1f %%), lost %d, nobody won %d "
      "(%d at the round cap), %.1f rounds a game, %.0f rounds/s\n",
      name, m.games, 100 * p, 100 * (centre - half), 100 * (centre + half), m.lost, m.games - m.won - m.lost,
      m.capped, static_cast<double>(m.rounds) / n, static_cast<double>(m.rounds) / seconds);
}

}  // namespace

int main(int argc, char** argv) {
  const int games = argc > 1 ? std::atoi(argv[1]) : 1000;
  const int roundCap = argc > 2 ? std::atoi(argv[2]) : 500;
  const fs::path previous = fs::current_path();
  const fs::path dir = fs::temp_directory_path() / ("bench-computer-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  fs::copy_file(fs::path(ASSETS_DIR) / "STREETS.DAT", dir / "STREETS.DAT",
                fs::copy_options::overwrite_existing);
  fs::current_path(dir);
  {
    BenchHost host;
    const std::pair<const char*, std::function<ComputerPlayers::Strategy(int)>> rivals[] = {
        {"random",
         [](int g) { return ComputerPlayers::Strategy(RandomAnswers(static_cast<std::uint64_t>(g) + 1)); }},
        {"greedy", [](int) { return ComputerPlayers::Strategy(GreedyAnswers); }},
    };
    for (const auto& [name, rival] : rivals) {
      const auto start = std::chrono::steady_clock::now();
      const Match match = PlayMatch(rival, games, roundCap);
      const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
      Report(name, match, took.count());
    }
  }
  exitHandler = nullptr;
  fs::current_path(previous);
  fs::remove_all(dir);
  return 0;
}
