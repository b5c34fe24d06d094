#pragma once
// What each question is, in one table: its kind of answer, whose it is, the keys a keypad offers for it
// and what a computer player's answer is made of. The keypad (its keys and their spoken names), the
// computer players and online play all read it; a question added without its row does not compile.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "screen/question.h"

// Whose a question is.
enum class Whose : std::uint8_t {
  setup,     // setting up or loading a game
  turn,      // the current player's own turn
  roundEnd,  // the end of a round: the winner, "[ PRESS ANY KEY ]", the exit menu
};

// The keys of a row that a board or a game offers: all of them, the first playerCount + 1 (0 to the
// number of players), the first squareCount / 4 (the board's blocks), or the first streetsOffered (the
// streets "You may buy :-" lists).
enum class KeysOffered : std::uint8_t { all, upToPlayerCount, boardBlocks, streetsOffered };

// What the game offers at the moment a question is asked.
struct GameOffer {
  int squareCount = 0;
  int playerCount = 0;
  int streetsOffered = 4;
};

// The characters a text answer takes, as its prompt reads them: low to high, at most maxLength of them,
// the first made a capital when capitalFirst; the others are ignored. Backspace deletes the last one only
// where the row's keys hold Backspace.
struct TextRule {
  char low = 0;
  char high = 0;
  std::uint8_t maxLength = 0;
  bool capitalFirst = false;
};

// What a computer player's answer to a question is made of.
enum class ComputerAnswer : std::uint8_t {
  people,          // none: the question is the people's at the keyboard
  yesNoByRule,     // Y or N, by its rule for the question
  amountAndEnter,  // an amount's digits, then Enter
  offeredStreet,   // the digit of one of the streets offered
  blockLetter,     // a block's letter
  streetDigit,     // a street's number within its block
  goOn,            // Enter, when nobody is at the keyboard
  goOnOrClose,     // Enter, or X to close a game nobody can lose, when nobody is at the keyboard
  done,            // 1 Done, when it opened the exit menu itself
};

struct QuestionRow {
  Question question;
  AnswerKind kind;
  Whose whose;
  // KeyboardEvent key names, in the keypad's order, separated by spaces.
  std::string_view keys;
  KeysOffered offered;
  // A word for each key, in the keys' order, where a screen reader or a label needs more than its name:
  // a character key's word begins with its character.
  std::array<std::string_view, 4> words;
  ComputerAnswer computer;
  // A text answer's characters; none for the other kinds.
  TextRule text;
};

constexpr std::size_t kQuestionCount = static_cast<std::size_t>(kLastQuestion) + 1;

const QuestionRow& RowOf(Question question);

// The keys of question's row that this board and game offer (see KeysOffered). A board not yet set up
// (squareCount outside 4..64) offers every block letter; a count of streets outside 1..4, all four.
std::string_view OfferedKeys(Question question, const GameOffer& offer);

// Who may answer a question in online play: the player setting up the game, the player whose turn it is,
// or anyone at the round's end.
enum class OnlineAnswerer : std::uint8_t { gameSetter, currentPlayer, anyone };
OnlineAnswerer WhoMayAnswer(Question question);
