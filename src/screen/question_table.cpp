/*
 * Builds a table at compile time with one row for each question: its keys, the kind of answer, who
 * may give it and how the computer does. RowFor picks the row through the small helpers, kRows
 * collects the rows in the order of the enumeration, and a static_assert checks the result, so
 * that RowOf can index by the question's value. OfferedKeys narrows a row's keys to the game in
 * hand by keeping the front of the list, so a list that is cut must run in ascending order with
 * single spaces.
 */
#include "screen/question_table.h"

#include <algorithm>

#include "data/board_size.h"

namespace {

constexpr std::string_view kNumberPad = "7 8 9 4 5 6 1 2 3 Backspace 0 Enter";
constexpr std::string_view kYesNo = "Y N";
// The two slots without a word stay empty views.
constexpr std::array<std::string_view, 4> kYesNoWords = {"Yes", "No"};
constexpr std::string_view kStreets = "1 2 3 4";
constexpr std::string_view kBlockLetters = "A B C D E F G H I J K L M N O P";

using K = AnswerKind;
using C = ComputerAnswer;

constexpr QuestionRow Setup(Question question, AnswerKind kind, std::string_view keys,
                            KeysOffered offered = KeysOffered::all) {
  // Setup questions carry no words and are left to the people; RowFor adds words or a text rule
  // where a question needs them.
  return {question, kind, Whose::setup, keys, offered, {}, C::people, {}};
}
// A name typed at the device's own keyboard, with the keys given beside it.
constexpr QuestionRow SetupText(Question question, std::string_view keys, TextRule text) {
  QuestionRow row = Setup(question, K::text, keys);
  row.text = text;
  return row;
}
constexpr QuestionRow Turn(Question question, AnswerKind kind, std::string_view keys, ComputerAnswer computer,
                           KeysOffered offered = KeysOffered::all) {
  // Only a yes/no question gets words here; the others get four empty ones.
  return {question, kind,    Whose::turn,
          keys,     offered, kind == K::yesNo ? kYesNoWords : decltype(kYesNoWords){},
          computer, {}};
}
constexpr QuestionRow RoundEnd(Question question, AnswerKind kind, std::string_view keys,
                               ComputerAnswer computer, std::array<std::string_view, 4> words) {
  return {question, kind, Whose::roundEnd, keys, KeysOffered::all, words, computer, {}};
}

// The table, one case a question: a question without its case does not compile (-Werror=switch).
constexpr QuestionRow RowFor(Question question) {
  using enum Question;
  // There is no default case, since one would silence the compiler's check for a missing question.
  switch (question) {
    case setupMenu: {
      QuestionRow row = Setup(question, K::menuDigit, "1 2 3 4");
      row.words = {"1 Saved Game", "2 New Game", "3 Manual Setup", "4 Random Setup"};
      return row;
    }
    case gameName:  // ReadText('0', 'z') into the message text
      return SetupText(question, "Backspace Enter", {'0', 'z', 40, false});
    case boardSize:
      return Setup(question, K::number, kNumberPad);
    case playerCount:
      return Setup(question, K::menuDigit, "1 2 3 4 5 6");
    case playerName:  // letters to Enter, no deletion, the first a capital
      return SetupText(question, "Enter", {'A', 'z', 8, true});
    case publicCount:
    case capLevel:
    case setupCash:
    case setupLoan:
      return Setup(question, K::number, kNumberPad);
    case setupOwner:
      return Setup(question, K::menuDigit, "0 1 2 3 4 5 6", KeysOffered::upToPlayerCount);
    case setupFlats:
      return Setup(question, K::menuDigit, "0 1 2 3 4 5 6 7 8 9");
    case setupHotels:
      return Setup(question, K::number, kNumberPad);
    case buying:
    case capitalising:
    case investing:
    case loanOffer:
    case payBack:
    case dipBuy:
      return Turn(question, K::yesNo, kYesNo, C::yesNoByRule);
    case youMayBuy:
      return Turn(question, K::menuDigit, kStreets, C::offeredStreet, KeysOffered::streetsOffered);
    case investAmount:
    case loanAmount:
    case payBackAmount:
      return Turn(question, K::number, kNumberPad, C::amountAndEnter);
    case sellBlock:
    case dipBlock:
      return Turn(question, K::blockLetter, kBlockLetters, C::blockLetter, KeysOffered::boardBlocks);
    case sellStreet:
    case dipStreet:
      return Turn(question, K::streetNumber, kStreets, C::streetDigit);
    case winner:
      return RoundEnd(question, K::anyKey, "Enter", C::goOn, {"Go on"});
    case roundEnd:
      return RoundEnd(question, K::anyKey, "Enter + - X", C::goOnOrClose,
                      {"Go on", "+ Public", "- Public", "X Save / Exit"});
    case exitMenu:
      return RoundEnd(question, K::menuDigit, "1 2 3", C::done, {"1 Done", "2 Save-Cont", "3 Save-End"});
  }
  // Reached for a value outside the enumeration; EveryQuestionHasItsRow relies on its empty keys.
  return {};  // no question: no keys
}

// The index is cast to a Question, so the enumerators must run from 0 without gaps.
constexpr std::array<QuestionRow, kQuestionCount> kRows = [] {
  std::array<QuestionRow, kQuestionCount> rows{};
  for (std::size_t i = 0; i < rows.size(); ++i) rows[i] = RowFor(static_cast<Question>(i));
  return rows;
}();

constexpr bool EveryQuestionHasItsRow() {
  for (std::size_t i = 0; i < kRows.size(); ++i) {
    if (kRows[i].question != static_cast<Question>(i) || kRows[i].keys.empty()) return false;
  }
  // The value just past the table must have no row. A question added at the end without moving
  // kLastQuestion would have one, and the build would stop.
  return RowFor(static_cast<Question>(kQuestionCount)).keys.empty();
}
static_assert(EveryQuestionHasItsRow(), "one row a question, up to kLastQuestion and no further");

// The first count keys of a list of keys separated by spaces.
std::string_view FirstKeys(std::string_view keys, int count) {
  std::size_t end = 0;
  // Each pass moves end to the next space: for "0 1 2 3 4 5 6" and a count of 4 it goes 1, 3, 5,
  // 7, which leaves "0 1 2 3". When the list runs out, end is npos and substr returns the whole
  // list.
  for (int k = 0; k < count && end != std::string_view::npos; ++k) end = keys.find(' ', k == 0 ? 0 : end + 1);
  return keys.substr(0, end);
}

}  // namespace

const QuestionRow& RowOf(Question question) {
  // The index is not checked, so question must be one of the enumerators.
  return kRows[static_cast<std::size_t>(question)];
}

std::string_view OfferedKeys(Question question, const GameOffer& offer) {
  const QuestionRow& row = RowOf(question);
  switch (row.offered) {
    case KeysOffered::all:
      return row.keys;
    case KeysOffered::upToPlayerCount:
      // One key more than there are players, because the list starts with 0: three players give "0
      // 1 2 3". The clamp keeps at least "0 1" when the count is 0.
      return FirstKeys(row.keys, std::clamp(offer.playerCount, 1, kMaxPlayers) + 1);
    case KeysOffered::boardBlocks:
      // The division drops an incomplete block. A square count out of range offers all the letters
      // rather than none.
      return offer.squareCount >= kStreetsPerBlock && offer.squareCount <= kMaxSquares
                 ? FirstKeys(row.keys, offer.squareCount / kStreetsPerBlock)
                 : row.keys;
    case KeysOffered::streetsOffered:
      // Two streets on offer give "1 2"; a count out of range, such as 0, gives the full list.
      return offer.streetsOffered >= 1 && offer.streetsOffered <= kStreetsPerBlock
                 ? FirstKeys(row.keys, offer.streetsOffered)
                 : row.keys;
  }
  return row.keys;
}

OnlineAnswerer WhoMayAnswer(Question question) {
  switch (RowOf(question).whose) {
    case Whose::setup:
      return OnlineAnswerer::gameSetter;
    case Whose::turn:
      return OnlineAnswerer::currentPlayer;
    case Whose::roundEnd:
      return OnlineAnswerer::anyone;
  }
  // Reached only by a value outside Whose, as each case above returns.
  return OnlineAnswerer::anyone;
}
