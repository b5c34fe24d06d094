#include "players/computer_players.h"

#include "data/key_codes.h"
#include "players/strategy.h"
#include "screen/graphics/crt.h"
#include "screen/graphics/host.h"
#include "screen/panels.h"
#include "screen/prompts.h"
#include "screen/question_table.h"

namespace {

// The pause before an answer, so that the players can follow it, and between the keys of a number.
constexpr unsigned kAnswerPauseMs = 500;
constexpr unsigned kKeyPauseMs = 100;
// How long the lines that say what a computer player did stay.
constexpr unsigned kActionLineMs = 1000;
// How long the round's end and the winner's announcement wait for a key of the people watching.
constexpr unsigned kWatchMs = 2000;
// Rounds without a change after which a game nobody can lose ends through the exit menu's Done.
constexpr int kStillRoundsToEnd = 20;
constexpr std::uint8_t kGoOn = kEnter;

unsigned pacePercent = 100;

void PacedDelay(unsigned ms) {
  if (pacePercent > 0) Delay(ms * pacePercent / 100);
}

// Whether a key comes within ms, telling the host that it answers question.
bool KeyWithin(unsigned ms, Question question) {
  CurrentHost().Asking(question);
  return CurrentHost().KeyWithin(ms);
}

// FNV-1a over what a round can change of the players' money and streets.
std::uint64_t StateFingerprint() {
  std::uint64_t hash = 14695981039346656037ull;
  const auto mix = [&hash](std::uint64_t value) {
    hash ^= value;
    hash *= 1099511628211ull;
  };
  for (int p = 1; p <= gs.playerCount; ++p) {
    mix(static_cast<std::uint32_t>(gs.cash[p]));
    mix(static_cast<std::uint32_t>(gs.loan[p]));
    mix(gs.isOut[p]);
  }
  for (int s = 1; s <= gs.squareCount; ++s) {
    mix(gs.owner[s]);
    mix(gs.flats[s]);
    mix(gs.hotels[s]);
    mix(gs.capitalised[s]);
  }
  return hash;
}

}  // namespace

bool IsComputerPlayer(std::uint8_t p) {
  return gs.playerName[p].size() > 0 && gs.playerName[p].chars[0] == '[';
}

void SetComputerPace(unsigned percent) {
  pacePercent = percent;
}

ComputerPlayers::ComputerPlayers() : computer_(ComputerChoice) {}

void ComputerPlayers::Play(std::uint8_t p, Strategy strategy) {
  strategies_[p] = std::move(strategy);
}

const ComputerPlayers::Strategy* ComputerPlayers::StrategyOf(std::uint8_t p) const {
  if (p < 1 || p > kMaxPlayers) return nullptr;
  if (strategies_[p]) return &strategies_[p];
  return IsComputerPlayer(p) ? &computer_ : nullptr;
}

bool ComputerPlayers::NobodyAtTheKeyboard() const {
  for (std::uint8_t p = 1; p <= gs.playerCount; ++p) {
    if (gs.isOut[p] == 0 && StrategyOf(p) == nullptr) return false;
  }
  return true;
}

std::optional<std::uint8_t> ComputerPlayers::Answer(Question question) {
  switch (RowOf(question).computer) {
    case ComputerAnswer::people:
      return std::nullopt;
    case ComputerAnswer::yesNoByRule:
    case ComputerAnswer::amountAndEnter:
    case ComputerAnswer::offeredStreet:
    case ComputerAnswer::blockLetter:
    case ComputerAnswer::streetDigit: {
      const Strategy* strategy = StrategyOf(gs.currentPlayer);
      if (strategy == nullptr) return std::nullopt;
      return NextKey(question, *strategy);
    }
    case ComputerAnswer::goOn:
      return Winner();
    case ComputerAnswer::goOnOrClose:
      return RoundEnd();
    case ComputerAnswer::done:
      if (!closing_) return std::nullopt;
      closing_ = false;
      return '1';
  }
  return std::nullopt;
}

std::optional<std::uint8_t> ComputerPlayers::NextKey(Question question, const Strategy& strategy) {
  if (pending_.empty() || pendingQuestion_ != question) {
    if (!before_) before_ = TakeBoardBefore(gs.currentPlayer);
    pending_ = strategy(question);
    pendingQuestion_ = question;
    PacedDelay(kAnswerPauseMs);
  } else {
    PacedDelay(kKeyPauseMs);
  }
  if (pending_.empty()) return std::nullopt;
  const auto key = static_cast<std::uint8_t>(pending_.front());
  pending_.erase(0, 1);
  return key;
}

void ComputerPlayers::StepDone() {
  if (!before_) return;
  const std::vector<std::string> lines = ActionLines(*before_);
  before_.reset();
  if (lines.empty()) return;
  SelectPanel(3);
  ClearPanel();
  for (const std::string& line : lines) WriteMessage(1, line);
  PacedDelay(kActionLineMs);
  ClearPanel();
}

void ComputerPlayers::CountStillRounds() {
  const std::uint64_t state = StateFingerprint();
  stillRounds_ = state == lastState_ ? stillRounds_ + 1 : 0;
  lastState_ = state;
}

std::optional<std::uint8_t> ComputerPlayers::RoundEnd() {
  CountStillRounds();
  if (!NobodyAtTheKeyboard()) return std::nullopt;
  if (winnerAnswered_) {
    winnerAnswered_ = false;
    return kGoOn;
  }
  if (KeyWithin(kWatchMs, Question::roundEnd)) return std::nullopt;
  if (stillRounds_ >= kStillRoundsToEnd) {
    closing_ = true;
    return 'x';
  }
  return kGoOn;
}

std::optional<std::uint8_t> ComputerPlayers::Winner() {
  if (!NobodyAtTheKeyboard() || KeyWithin(kWatchMs, Question::winner)) return std::nullopt;
  winnerAnswered_ = true;
  return kGoOn;
}
