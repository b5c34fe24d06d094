#pragma once
// The question a key read answers: which of the game's questions is on the screen, and what kind of answer
// it takes. The prompts name it at every key they read. A host may show the keys that answer it (a touch
// keypad); an answerer (the computer players) may answer it in place of the keyboard. The rules never depend
// on either.

#include <cstdint>
#include <optional>

enum class AnswerKind : std::uint8_t {
  anyKey,        // any key goes on
  yesNo,         // Y or N
  number,        // digits, Backspace and Enter
  text,          // a name: characters and Enter
  menuDigit,     // one digit of a menu
  blockLetter,   // A to P
  streetNumber,  // 1 to 4
};

enum class Question : std::uint8_t {
  // Setting up or loading a game: always the people's.
  setupMenu,    // 1 Saved Game, 2 New Game, 3 Manual Setup, 4 Random Setup
  gameName,     // "Enter Game #"
  boardSize,    // blocks of the board
  playerCount,  // one key, 1 to 6
  playerName,   // "Players name"
  publicCount,  // "Public #"
  capLevel,     // "Cap Level ?"
  setupCash,    // "Cash ?" of the manual setup
  setupLoan,    // "Loan ?"
  setupOwner,   // "Select Owner #"
  setupFlats,   // "No. of Flats ?"
  setupHotels,  // "No. of Hotels ?"
  // A player's turn.
  buying,         // "Buying ?"
  youMayBuy,      // "You may buy :-": a street of the block by its number
  capitalising,   // "Capitalising ?"
  investing,      // "Investing ?"
  investAmount,   // "How Much ?" to invest
  loanOffer,      // "Interested ?" in the bank's loan
  loanAmount,     // "How much ?" to borrow
  payBack,        // "Pay some back ?"
  payBackAmount,  // "How much ?" to pay back
  sellBlock,      // "  Name It": the block of the street to sell
  sellStreet,     // the street to sell, 1 to 4
  dipBuy,         // the lucky dip's "Buy Property ?"
  dipBlock,       // the block of the street to buy
  dipStreet,      // the street to buy, 1 to 4
  // The end of a round.
  winner,    // the winner's announcement, waiting for a key
  roundEnd,  // "[ PRESS ANY KEY ]": +, - and X
  exitMenu,  // 1 Done, 2 Save-Cont, 3 Save-End
};
// The last question; a question added after it moves this along. The table in question_table.h holds one
// row for each question.
constexpr Question kLastQuestion = Question::exitMenu;

AnswerKind KindOf(Question question);

// Answers questions in place of the keyboard. Answer gives the next key of its answer to question, or none
// when the question is for the people at the keyboard; it may wait (Delay) before it answers.
class Answerer {
 public:
  virtual ~Answerer() = default;
  virtual std::optional<std::uint8_t> Answer(Question question) = 0;
  // A rule of the turn that its answers went to has done its work: the answerer may show what they did.
  virtual void StepDone() {}
};

// Tells the answerer in force that a rule of the turn has done its work (the round loop, after each).
void TurnStepDone();

// The answerer in force; none (nullptr, the default) leaves every question to the keyboard.
void UseAnswerer(Answerer* answerer);

// The next key that answers question: the answerer's, or else the keyboard's (ReadKey), the host told first.
std::uint8_t ReadAnswerKey(Question question);
// Whether an answer to question waits: the answerer has one, or else a key waits (KeyPressed). Takes no key.
bool AnswerWaiting(Question question);
