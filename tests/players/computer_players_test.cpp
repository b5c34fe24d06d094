/*
 * Runs the game's rules against the computer players and checks the keys they answer, the state
 * those keys lead to and the virtual time they take. The fixture installs a Recorder as the game's
 * answerer; it passes each question to the ComputerPlayers and keeps what they answer. Tests set
 * up gs by hand, run a rule and then read the recorded keys, gs or the host's log. Some tests ask
 * the players directly instead, which leaves the Recorder empty.
 */
#include "players/computer_players.h"

#include <string>
#include <vector>

#include "data/game_state.h"
#include "players/strategy.h"
#include "robust/monkey_host.h"
#include "rules/bank_statement.h"
#include "rules/buying.h"
#include "rules/cash_shortage.h"
#include "rules/investing.h"
#include "rules/lucky_dip.h"
#include "screen/panels.h"
#include "screen/question_table.h"
#include "support/game_test.h"

namespace {

// The computer players' answers as they come, one record a key: the question, then the key.
class Recorder : public Answerer {
 public:
  explicit Recorder(ComputerPlayers& players) : players_(players) {}
  // A question the players leave to the people comes back as nullopt and is not recorded, so keys
  // holds the computer's answers alone.
  std::optional<std::uint8_t> Answer(Question question) override {
    const auto key = players_.Answer(question);
    if (key) keys.push_back({question, static_cast<char>(*key)});
    // A prompt that refuses an answer asks again, so a wrong answer could loop for good; the throw
    // turns that into a failed test.
    if (keys.size() > 1000) throw std::runtime_error("the computer answered 1000 keys");
    return key;
  }
  void StepDone() override { players_.StepDone(); }
  // The answers, each question's keys behind its name: "buying:y investAmount:40\r".
  std::string Answers() const {
    std::string text;
    for (std::size_t i = 0; i < keys.size(); ++i) {
      // A label, the question's number, starts each answer. Keys of one number share it until
      // '\r': 1, 0, 2, 0, '\r' become one group, while two "y" to the same question become two, so
      // a repeated answer shows in the text.
      if (i == 0 || keys[i - 1].first != keys[i].first || keys[i - 1].second == '\r' ||
          KindOf(keys[i].first) != AnswerKind::number) {
        text += (text.empty() ? "" : " ") + std::to_string(static_cast<int>(keys[i].first)) + ":";
      }
      text += keys[i].second;
    }
    return text;
  }
  std::vector<std::pair<Question, char>> keys;

 private:
  ComputerPlayers& players_;
};

// One group in the format of Answers(); several are joined with a single space to match it.
std::string Named(Question question, const std::string& keys) {
  return std::to_string(static_cast<int>(question)) + ":" + keys;
}

class ComputerPlayersTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    StartGame(2, 4, 1000);
    // The bracket makes player 1 the computer; player 2 stays a person.
    gs.playerName[1] = "[Max";
    gs.currentPlayer = 1;
    UseAnswerer(&recorder);
  }
  void TearDown() override {
    // The recorder is a member of the fixture, so the game must let go of its address before the
    // fixture is destroyed.
    UseAnswerer(nullptr);
    GameTest::TearDown();
  }
  // Declared before recorder, which holds a reference to it.
  ComputerPlayers players;
  Recorder recorder{players};
};

// Only the first character counts: a lone "[" is enough, a closing bracket or an empty name is
// not.
TEST_F(ComputerPlayersTest, OnlyNamesBeginningWithABracketAreComputerPlayers) {
  gs.playerName[2] = "Max]";
  gs.playerName[3] = "";
  gs.playerName[4] = "[";
  EXPECT_TRUE(IsComputerPlayer(1));
  EXPECT_FALSE(IsComputerPlayer(2));
  EXPECT_FALSE(IsComputerPlayer(3));
  EXPECT_TRUE(IsComputerPlayer(4));
}

TEST_F(ComputerPlayersTest, AnswersItsOwnTurnAfterAPauseAndLeavesTypedKeysWaiting) {
  // A decoy: had the computer's question read this key, the street would have stayed free.
  host.TypeKeys("n");
  gs.currentSquare = 2;
  SelectPanel(6);
  const auto before = host.Now();
  LandOnUnowned();
  EXPECT_EQ(recorder.Answers(), Named(Question::buying, "y"));
  EXPECT_EQ(gs.owner[2], 1);
  EXPECT_GE(host.Now() - before, 500u);
  EXPECT_EQ(host.KeysLeft(), 1u);
  // The computer's question never reached the host.
  EXPECT_TRUE(host.Asked().empty());
  // The person's turn: the key typed ahead answers.
  gs.currentPlayer = 2;
  gs.currentSquare = 3;
  SelectPanel(6);
  LandOnUnowned();
  EXPECT_EQ(gs.owner[3], 0);
  EXPECT_EQ(host.KeysLeft(), 0u);
  EXPECT_EQ(recorder.keys.size(), 1u);
}

TEST_F(ComputerPlayersTest, EveryQuestionOfATurnGetsOneAnswerThePromptTakes) {
  struct Turn {
    const char* what;
    // Takes the scripted random numbers because the lucky dip's row must queue a draw.
    void (*setUp)(ScriptedRandom&);
    void (*rule)();
    std::string answers;
  };
  const Turn turns[] = {
      {"a street offered",
       [](ScriptedRandom&) {
         gs.owner[1] = 1, gs.flats[2] = 1, gs.currentSquare = 1;
         SelectPanel(6);
       },
       OwnSquare, Named(Question::youMayBuy, "1")},
      {"a whole block",
       [](ScriptedRandom&) {
         // Squares 1 to 4 are block A, so player 1 now holds all of it.
         for (int s = 1; s <= 4; ++s) gs.owner[s] = 1;
         gs.currentSquare = 1;
         SelectPanel(6);
       },
       OwnSquare,
       Named(Question::capitalising, "n") + " " + Named(Question::investing, "y") + " " +
           Named(Question::investAmount, "1020\r")},
      {"short of cash with a whole block",
       [](ScriptedRandom&) {
         // With a whole block the computer declines the loan and sells from the block; in the next
         // row, without one, it borrows exactly the 10 it lacks.
         for (int s = 1; s <= 4; ++s) gs.owner[s] = 1;
         gs.flats[2] = 1, gs.cash[1] = -10;
       },
       CashShortage,
       Named(Question::loanOffer, "n") + " " + Named(Question::sellBlock, "A") + " " +
           Named(Question::sellStreet, "2")},
      {"short of cash without one", [](ScriptedRandom&) { gs.owner[5] = 1, gs.cash[1] = -10; }, CashShortage,
       Named(Question::loanOffer, "y") + " " + Named(Question::loanAmount, "10\r")},
      {"a loan", [](ScriptedRandom&) { gs.loan[1] = 300; }, BankStatement,
       Named(Question::payBack, "y") + " " + Named(Question::payBackAmount, "300\r")},
      {"the lucky dip's purchase",
       [](ScriptedRandom& scripted) {
         // Player 1 lacks only street 4 of block A, and that is the one it picks.
         gs.owner[1] = gs.owner[2] = gs.owner[3] = 1, gs.owner[4] = 2;
         scripted.Queue({1});
       },
       LuckyDip,
       Named(Question::dipBuy, "y") + " " + Named(Question::dipBlock, "A") + " " +
           Named(Question::dipStreet, "4")},
  };
  // Each row starts from this copy, so that a sale or loan in one does not change the answers of
  // the next.
  const GameState start = gs;
  for (const Turn& turn : turns) {
    gs = start;
    recorder.keys.clear();
    turn.setUp(random);
    turn.rule();
    EXPECT_EQ(recorder.Answers(), turn.answers) << turn.what;
  }
  EXPECT_EQ(host.KeysLeft(), 0u);
  EXPECT_TRUE(host.Asked().empty());
}

// Random positions on random boards: whatever the computer is asked in its turn, one answer settles the
// question (a refused answer would come back as a second answer to the same question).
TEST_F(ComputerPlayersTest, RandomPositionsNeverTakeASecondAnswer) {
  MonkeyRandom r(20);
  // The order matters: the branches below prepare the position for the rule at the same index.
  void (*const rules[])() = {OwnSquare, CashShortage, BankStatement, LuckyDip};
  for (int game = 0; game < 3000; ++game) {
    // Whole blocks of four, from 4 to 64 squares.
    gs.squareCount = static_cast<std::uint8_t>(4 * (1 + r.Below(16)));
    gs.capLevel = static_cast<std::uint8_t>(r.Below(4));
    for (int s = 1; s <= gs.squareCount; ++s) {
      gs.owner[s] = static_cast<std::uint8_t>(r.Below(3));
      gs.flats[s] = static_cast<std::uint8_t>(r.Chance(30) ? r.Below(10) : 0);
      gs.hotels[s] = static_cast<std::uint8_t>(r.Chance(10) ? r.Below(100) : 0);
      gs.capitalised[s] = r.Chance(10) ? 1 : 0;
      // The value rises by 5 a block: 20 on squares 1 to 4, 25 on 5 to 8, up to 95 on the
      // sixteenth block.
      gs.baseValue[s] = 20 + 5 * ((s - 1) / 4);
    }
    for (int p = 1; p <= 2; ++p) {
      gs.cash[p] = r.Below(40000) - 10000;
      gs.loan[p] = r.Chance(50) ? 1 + r.Below(5000) : 0;
    }
    const int rule = r.Below(4);
    gs.currentSquare = static_cast<std::uint8_t>(1 + r.Below(gs.squareCount));
    if (rule == 0) {
      // The random owner and capitalised flag are overridden, so that the player stands on a
      // street of its own that is not capitalised.
      gs.owner[gs.currentSquare] = 1;
      gs.capitalised[gs.currentSquare] = 0;
      SelectPanel(6);
    } else if (rule == 1) {
      // Always below zero, whatever cash was drawn above.
      gs.cash[1] = -1 - r.Below(3000);
      gs.isOut[1] = 0;
      gs.playersLeft = 2;
    } else if (rule == 2) {
      // At least 1, since the draw above leaves about half the loans at 0.
      gs.loan[1] = 1 + r.Below(5000);
    } else {
      random.Queue({1});
    }
    recorder.keys.clear();
    rules[rule]();
    const auto& keys = recorder.keys;
    for (std::size_t i = 1; i < keys.size(); ++i) {
      const bool sameQuestion = keys[i].first == keys[i - 1].first;
      // The same question twice in a row is allowed only while a number is being typed: 3, 0, 0,
      // '\r' passes, but another digit for that question after the '\r' fails.
      const bool numberGoesOn = KindOf(keys[i].first) == AnswerKind::number && keys[i - 1].second != '\r';
      ASSERT_TRUE(!sameQuestion || numberGoesOn)
          << "game " << game << ": question " << static_cast<int>(keys[i].first)
          << " answered twice: " << recorder.Answers();
    }
    // These two are not drawn afresh for each game, so a player put out by a shortage would
    // otherwise stay out in the next.
    gs.isOut[1] = 0;
    gs.playersLeft = 2;
  }
  EXPECT_EQ(host.KeysLeft(), 0u);
}

// After the rule its answers went to, the computer says in the message panel what it did, for a second; a
// person's turn shows nothing new.
TEST_F(ComputerPlayersTest, SaysWhatItDidAfterEachRule) {
  struct Action {
    const char* what;
    void (*setUp)();
    void (*rule)();
    std::string line;
  };
  const Action actions[] = {
      {"a buy", [] { gs.currentSquare = 2, SelectPanel(6); }, LandOnUnowned,
       "[Max buys " + gs.streetName[2].str() + " for 20"},
      {"a sale",
       [] {
         for (int s = 1; s <= 4; ++s) gs.owner[s] = 1;
         gs.flats[2] = 1, gs.cash[1] = -10;
       },
       CashShortage, "[Max sells " + gs.streetName[2].str() + " for 60"},
      {"a loan", [] { gs.owner[5] = 1, gs.cash[1] = -10; }, CashShortage, "[Max borrows 10"},
  };
  const GameState start = gs;
  for (const Action& action : actions) {
    gs = start;
    action.setUp();
    action.rule();
    // Cleared after the rule, and the clock read after it too, so that only what TurnStepDone
    // draws and waits is measured.
    host.ClearTextLog();
    const auto before = host.Now();
    TurnStepDone();
    EXPECT_TRUE(host.Drew(action.line)) << action.what;
    EXPECT_EQ(host.Now() - before, 1000u) << action.what;
  }
  gs = start;
  gs.currentPlayer = 2;
  gs.currentSquare = 3;
  host.TypeKeys("y");
  SelectPanel(6);
  LandOnUnowned();
  host.ClearTextLog();
  TurnStepDone();
  EXPECT_EQ(gs.owner[3], 2);
  EXPECT_TRUE(host.TextLog().empty());
}

TEST_F(ComputerPlayersTest, TheRoundsEndIsThePeoplesWhileAPersonIsIn) {
  // Even with a key waiting, the computer must not answer for the person still in the game.
  host.TypeKeys("+");
  EXPECT_EQ(players.Answer(Question::roundEnd), std::nullopt);
  EXPECT_EQ(players.Answer(Question::winner), std::nullopt);
  EXPECT_EQ(players.Answer(Question::exitMenu), std::nullopt);
  EXPECT_EQ(players.Answer(Question::setupMenu), std::nullopt);
  gs.currentPlayer = 2;
  EXPECT_EQ(players.Answer(Question::buying), std::nullopt);
}

// Only computer players left: a key pressed within two seconds is the people's answer; without one the game
// goes on, and after twenty rounds without a change it ends through the exit menu's Done.
TEST_F(ComputerPlayersTest, AGameOfComputerPlayersGoesOnByItselfAndEndsWhenNothingChanges) {
  gs.isOut[2] = 1;
  gs.playersLeft = 1;
  host.TypeKeys("x");
  EXPECT_EQ(players.Answer(Question::roundEnd), std::nullopt);
  // The host is told of the question although the computer may yet answer it.
  EXPECT_EQ(host.Asked().back(), Question::roundEnd);
  // Answer() left the "x" unread; it is taken here so that the next question finds no key and
  // waits its full two seconds.
  host.ReadKey();
  auto before = host.Now();
  EXPECT_EQ(players.Answer(Question::winner), '\r');
  EXPECT_EQ(host.Now() - before, 2000u);
  before = host.Now();
  EXPECT_EQ(players.Answer(Question::roundEnd), '\r');  // the winner's key ends the round too
  EXPECT_EQ(host.Now(), before);
  gs.isOut[2] = 0;
  gs.playerName[2] = "[Eve";
  // Starts at 1 to count the call that ends the loop too: twenty Enters bring it to 21, and the
  // next answer is something else.
  int rounds = 1;
  while (players.Answer(Question::roundEnd) == '\r') ++rounds;
  EXPECT_EQ(rounds, 21);
  EXPECT_EQ(players.Answer(Question::exitMenu), '1');
  // The exit menu is answered once; asked again, it is left to the people.
  EXPECT_EQ(players.Answer(Question::exitMenu), std::nullopt);
}

// Player 1 is the computer and in turn, yet each setup question of the table must be declined
// without any pause.
TEST_F(ComputerPlayersTest, SetupQuestionsAreThePeoplesEvenInAComputersTurn) {
  for (std::size_t i = 0; i < kQuestionCount; ++i) {
    const auto question = static_cast<Question>(i);
    if (RowOf(question).whose != Whose::setup) continue;
    const auto before = host.Now();
    EXPECT_FALSE(players.Answer(question).has_value()) << i;
    EXPECT_EQ(host.Now(), before) << i;
  }
}

}  // namespace
