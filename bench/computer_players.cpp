// Whole games on the headless host between the computer players' strategy and its rivals
// (rival_strategies.h), 2 to 6 players: the computer takes one seat, rotating through every seat from game to
// game, the rival all the others; then the computer in every seat. Prints the computer's share of games won
// with its 95 % interval (Wilson) beside a fair share (one in the number of players), the rounds a game, and
// the games that ended without a winner, counted apart: at the round cap, or through the still-rounds rule
// (twenty rounds without a change). Against itself it prints each seat's share and the games with a winner.
// Beside each it prints the strategy's share of the games' time (a clock around each of its answers), its
// cost beside a round's. The games run in worker processes (the game has one global state), each game
// independent, its dice from a seed of its own: game g throws the same dice against every rival.
//   bench_computer_players [games a setting, default 2400] [round cap, default 1000] [workers, default 14]
//                          [most players, default 6] [fewest players, default 2] [settings, default all]
// settings: the rivals to play, separated by commas (random,greedy,investor,capitaliser,itself), so that a
// change can be measured on the settings it concerns alone.
#include "players/computer_players.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "data/game_state.h"
#include "data/halt.h"
#include "flow/round_loop.h"
#include "flow/startup.h"
#include "platform/headless/headless_host.h"
#include "rival_strategies.h"
#include "screen/graphics/random_source.h"
#include "screen/panels.h"

namespace fs = std::filesystem;

namespace {

using Strategy = ComputerPlayers::Strategy;
// The strategy of game g's rival, or of the computer in a game against itself.
using MakeStrategy = std::function<Strategy(int game)>;

// The dice and lucky dips of game g, the same whichever worker plays it. The game's own generator is
// seeded from the clock at every throw, and the headless clock is virtual: every worker would play the same
// games.
class GameRandom : public RandomSource {
 public:
  explicit GameRandom(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 1) {
    UseRandomSource(this);
  }
  ~GameRandom() override { UseRandomSource(nullptr); }
  GameRandom(const GameRandom&) = delete;
  GameRandom& operator=(const GameRandom&) = delete;
  std::optional<int> Next(int n) override {
    state_ += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    return static_cast<int>((z >> 32) * static_cast<std::uint64_t>(n) >> 32);
  }

 private:
  std::uint64_t state_;
};

// Nobody at the keyboard: a key read is a fault, and no key is ever waiting.
class BenchHost : public HeadlessHost {
 public:
  BenchHost() { SetTextLog(nullptr); }
  std::uint8_t ReadKey() override { throw std::logic_error("a game of computer players read a key"); }
  bool KeyPressed() override { return false; }
};

// A new game on the full board: 12,800 each, as a new game gives, two public tokens, cap level 3.
void NewGame(int players) {
  gs = GameState{};
  StartUp();
  gs.playerCount = static_cast<std::uint8_t>(players);
  gs.playersLeft = static_cast<std::uint8_t>(players);
  gs.squareCount = 64;
  gs.capLevel = 3;
  gs.publicCount = 2;
  gs.gameNumber = "Bench";
  for (int t = 1; t <= gs.publicCount; ++t) gs.publicPos[t] = 1;
  for (int p = 1; p <= players; ++p) {
    gs.playerName[p] = "[" + std::to_string(p);
    gs.cash[p] = WrapMul(gs.squareCount, 200);
  }
  DrawBoard();
  SelectPanel(3);
  ClearPanel();
}

// The counts of one setting; plain numbers, so that a worker sends them whole through a pipe.
struct Tally {
  long long games = 0, won = 0, stillRounds = 0, capped = 0, rounds = 0;
  long long strategyNs = 0, playNs = 0;  // time in the computer's strategy, and in the whole games
  std::array<long long, kMaxPlayers + 1> seatWins{};
  void Add(const Tally& other) {
    games += other.games, won += other.won, stillRounds += other.stillRounds, capped += other.capped;
    rounds += other.rounds, strategyNs += other.strategyNs, playNs += other.playNs;
    for (std::size_t s = 0; s < seatWins.size(); ++s) seatWins[s] += other.seatWins[s];
  }
};

// Plays game g with the computer in seat `computer` (0: the computer in every seat); counts it.
void PlayOne(int players, int computer, const MakeStrategy& other, int g, int roundCap, Tally& tally) {
  using Clock = std::chrono::steady_clock;
  const auto timed = [&tally](Question question) {
    const auto start = Clock::now();
    std::string keys = ComputerChoice(question);
    tally.strategyNs += std::chrono::nanoseconds(Clock::now() - start).count();
    return keys;
  };
  ComputerPlayers seats;
  for (int p = 1; p <= players; ++p)
    seats.Play(static_cast<std::uint8_t>(p), computer == 0 || p == computer ? Strategy(timed) : other(g));
  const auto start = Clock::now();
  GameRandom random(static_cast<std::uint64_t>(g));
  UseAnswerer(&seats);
  NewGame(players);
  int round = 0;
  while (!gs.quitRequested && round < roundCap) {
    PlayRound();
    ++round;
  }
  UseAnswerer(nullptr);
  tally.playNs += std::chrono::nanoseconds(Clock::now() - start).count();
  ++tally.games;
  tally.rounds += round;
  if (gs.playersLeft == 1) {
    int winner = 1;
    while (gs.isOut[winner] != 0) ++winner;
    ++tally.seatWins[static_cast<std::size_t>(winner)];
    tally.won += winner == computer ? 1 : 0;
  } else if (gs.quitRequested) {
    ++tally.stillRounds;
  } else {
    ++tally.capped;
  }
}

// The games of one setting, shared out among worker processes.
Tally PlaySetting(int players, bool againstItself, const MakeStrategy& other, int games, int roundCap,
                  int workers) {
  std::vector<std::pair<pid_t, int>> children;
  for (int w = 0; w < workers; ++w) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) std::abort();
    const pid_t pid = ::fork();
    if (pid == 0) {
      ::close(pipeEnds[0]);
      Tally tally;
      {
        BenchHost host;
        for (int g = w; g < games; g += workers)
          PlayOne(players, againstItself ? 0 : 1 + g % players, other, g, roundCap, tally);
      }
      if (::write(pipeEnds[1], &tally, sizeof tally) != static_cast<ssize_t>(sizeof tally)) std::_Exit(1);
      std::_Exit(0);
    }
    ::close(pipeEnds[1]);
    children.emplace_back(pid, pipeEnds[0]);
  }
  Tally total;
  for (const auto& [pid, fd] : children) {
    Tally part;
    if (::read(fd, &part, sizeof part) != static_cast<ssize_t>(sizeof part)) std::abort();
    ::close(fd);
    ::waitpid(pid, nullptr, 0);
    total.Add(part);
  }
  return total;
}

// Wilson's 95 % interval of `won` in `games`, in per cent.
std::pair<double, double> Interval(long long won, long long games) {
  const double n = static_cast<double>(games), p = static_cast<double>(won) / n, z = 1.96;
  const double centre = (p + z * z / (2 * n)) / (1 + z * z / n);
  const double half = z * std::sqrt(p * (1 - p) / n + z * z / (4 * n * n)) / (1 + z * z / n);
  return {100 * (centre - half), 100 * (centre + half)};
}

// The computer's strategy's share of the time the games took.
double StrategyShare(const Tally& t) {
  return 100.0 * static_cast<double>(t.strategyNs) / static_cast<double>(std::max(1LL, t.playNs));
}

void ReportRival(const char* name, int players, const Tally& t) {
  const auto [low, high] = Interval(t.won, t.games);
  const double share = 100.0 * static_cast<double>(t.won) / static_cast<double>(t.games);
  std::printf(
      "%d players  vs %-11s %5lld games: won %5.1f %% (%.1f-%.1f), %.2f x a fair share; no winner %lld "
      "(still %lld, cap %lld); %.0f rounds a game; strategy %.1f %% of the time\n",
      players, name, t.games, share, low, high, share * players / 100, t.stillRounds + t.capped,
      t.stillRounds, t.capped, static_cast<double>(t.rounds) / static_cast<double>(t.games),
      StrategyShare(t));
}

void ReportItself(int players, const Tally& t) {
  const long long winners = t.games - t.stillRounds - t.capped;
  const auto [low, high] = Interval(winners, t.games);
  std::printf(
      "%d players  vs itself     %5lld games: a winner in %5.1f %% (%.1f-%.1f) (still %lld, cap %lld); "
      "seats won",
      players, t.games, 100.0 * static_cast<double>(winners) / static_cast<double>(t.games), low, high,
      t.stillRounds, t.capped);
  for (int s = 1; s <= players; ++s)
    std::printf(" %.1f", 100.0 * static_cast<double>(t.seatWins[static_cast<std::size_t>(s)]) /
                             static_cast<double>(t.games));
  std::printf(" %%; %.0f rounds a game; strategy %.1f %% of the time\n",
              static_cast<double>(t.rounds) / static_cast<double>(t.games), StrategyShare(t));
}

// Whether setting `name` is among the comma-separated `chosen`; every setting when `chosen` is "all".
bool Chosen(std::string_view chosen, std::string_view name) {
  if (chosen == "all") return true;
  while (!chosen.empty()) {
    const std::size_t comma = chosen.find(',');
    if (chosen.substr(0, comma) == name) return true;
    if (comma == std::string_view::npos) break;
    chosen.remove_prefix(comma + 1);
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  const int games = argc > 1 ? std::atoi(argv[1]) : 2400;
  const int roundCap = argc > 2 ? std::atoi(argv[2]) : 1000;
  const int workers = argc > 3 ? std::atoi(argv[3]) : 14;
  const int mostPlayers = argc > 4 ? std::clamp(std::atoi(argv[4]), 2, kMaxPlayers) : kMaxPlayers;
  const int fewestPlayers = argc > 5 ? std::clamp(std::atoi(argv[5]), 2, mostPlayers) : 2;
  const std::string_view settings = argc > 6 ? argv[6] : "all";
  const fs::path previous = fs::current_path();
  const fs::path dir = fs::temp_directory_path() / ("bench-computer-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  fs::copy_file(fs::path(ASSETS_DIR) / "STREETS.DAT", dir / "STREETS.DAT",
                fs::copy_options::overwrite_existing);
  fs::current_path(dir);
  const std::pair<const char*, MakeStrategy> rivals[] = {
      {"random", [](int g) { return Strategy(RandomAnswers(static_cast<std::uint64_t>(g) + 1)); }},
      {"greedy", [](int) { return Strategy(GreedyAnswers); }},
      {"investor", [](int) { return Strategy(InvestorAnswers); }},
      {"capitaliser", [](int) { return Strategy(CapitaliserAnswers); }},
  };
  const auto start = std::chrono::steady_clock::now();
  for (int players = fewestPlayers; players <= mostPlayers; ++players) {
    for (const auto& [name, rival] : rivals) {
      if (Chosen(settings, name))
        ReportRival(name, players, PlaySetting(players, false, rival, games, roundCap, workers));
    }
    if (Chosen(settings, "itself"))
      ReportItself(players, PlaySetting(
                                players, true, [](int) { return Strategy(ComputerChoice); }, games, roundCap,
                                workers));
    std::fflush(stdout);
  }
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  std::printf("%.0f s with %d workers\n", took.count(), workers);
  exitHandler = nullptr;
  fs::current_path(previous);
  fs::remove_all(dir);
  return 0;
}
