#pragma once
// The computer players: those whose name begins with "[". They answer the questions of their own turns
// through the keys a person would type, each answer after a short pause; a game left to them alone goes on
// by itself at the round's end and comes to an end.

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "data/game_state.h"
#include "players/action_lines.h"
#include "screen/question.h"

// A player the computer plays: its name begins with "[".
bool IsComputerPlayer(std::uint8_t p);

// The pace of the computer's own pauses (before an answer, between the keys of a number, the line that
// says what it did), in per cent of a person's: 100 by default, less is faster. 0 leaves out the pauses.
void SetComputerPace(unsigned percent);

class ComputerPlayers : public Answerer {
 public:
  // The keys that answer a question of the current player's turn.
  using Strategy = std::function<std::string(Question)>;

  ComputerPlayers();
  // Gives player p a strategy of its own (the benchmarks pit strategies against each other); p is then
  // played by the computer whatever its name.
  void Play(std::uint8_t p, Strategy strategy);

  std::optional<std::uint8_t> Answer(Question question) override;
  // After a rule its answers went to: a line in the message panel for each thing it did, for a second.
  void StepDone() override;

 private:
  const Strategy* StrategyOf(std::uint8_t p) const;
  // No player still in the game is a person: the round's end and the winner are the computer's too.
  bool NobodyAtTheKeyboard() const;
  std::optional<std::uint8_t> NextKey(Question question, const Strategy& strategy);
  std::optional<std::uint8_t> RoundEnd();
  std::optional<std::uint8_t> Winner();
  // Rounds in a row in which nothing of the players' money and streets changed.
  void CountStillRounds();

  Strategy computer_;
  std::array<Strategy, kMaxPlayers + 1> strategies_;
  std::string pending_;                // the keys of the answer being typed
  std::optional<BoardBefore> before_;  // the board before the first answer to the rule under way
  Question pendingQuestion_ = Question::roundEnd;
  bool winnerAnswered_ = false;
  bool closing_ = false;  // the computer opened the exit menu and chooses Done
  std::uint64_t lastState_ = 0;
  int stillRounds_ = 0;
};
