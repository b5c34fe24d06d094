#include "screen/question_table.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "data/game_state.h"
#include "flow/new_game.h"
#include "flow/save_game.h"
#include "support/game_test.h"

namespace {

std::vector<std::string_view> Split(std::string_view keys) {
  std::vector<std::string_view> split;
  while (!keys.empty()) {
    const std::size_t space = keys.find(' ');
    split.push_back(keys.substr(0, space));
    keys = space == std::string_view::npos ? std::string_view{} : keys.substr(space + 1);
  }
  return split;
}

bool AnsweredByAStrategy(ComputerAnswer answer) {
  switch (answer) {
    case ComputerAnswer::yesNoByRule:
    case ComputerAnswer::amountAndEnter:
    case ComputerAnswer::offeredStreet:
    case ComputerAnswer::blockLetter:
    case ComputerAnswer::streetDigit:
      return true;
    case ComputerAnswer::people:
    case ComputerAnswer::goOn:
    case ComputerAnswer::goOnOrClose:
    case ComputerAnswer::done:
      return false;
  }
  return false;
}

TEST(QuestionTableTest, EveryQuestionHasARowWhoseFieldsAgree) {
  for (std::size_t i = 0; i < kQuestionCount; ++i) {
    const auto question = static_cast<Question>(i);
    const QuestionRow& row = RowOf(question);
    SCOPED_TRACE("question " + std::to_string(i));
    EXPECT_EQ(row.question, question);
    EXPECT_EQ(row.kind, KindOf(question));
    const std::vector<std::string_view> keys = Split(row.keys);
    ASSERT_FALSE(keys.empty());
    // A worded character key's word begins with its character; a named key (Enter) says what it does.
    for (std::size_t k = 0; k < row.words.size(); ++k) {
      if (row.words[k].empty()) continue;
      ASSERT_LT(k, keys.size());
      if (keys[k].size() == 1) {
        EXPECT_EQ(row.words[k].substr(0, 1), keys[k]);
      }
    }
    // Only a text answer has characters of its own.
    EXPECT_EQ(row.text.maxLength > 0, row.kind == AnswerKind::text);
    // The computer answers its own turns by a strategy, the round's end when nobody is at the keyboard,
    // and never a setup question.
    EXPECT_EQ(AnsweredByAStrategy(row.computer), row.whose == Whose::turn);
    EXPECT_EQ(row.computer == ComputerAnswer::people, row.whose == Whose::setup);
    switch (row.kind) {
      case AnswerKind::yesNo:
        EXPECT_EQ(row.keys, "Y N");
        EXPECT_EQ(row.words[1], "No");
        EXPECT_EQ(row.computer, ComputerAnswer::yesNoByRule);
        break;
      case AnswerKind::number:
        EXPECT_EQ(keys.back(), "Enter");
        EXPECT_TRUE(row.whose != Whose::turn || row.computer == ComputerAnswer::amountAndEnter);
        break;
      case AnswerKind::text:
        EXPECT_EQ(row.whose, Whose::setup);
        EXPECT_EQ(keys.back(), "Enter");
        EXPECT_LE(row.text.low, row.text.high);
        break;
      case AnswerKind::menuDigit:
      case AnswerKind::streetNumber:
        for (const std::string_view key : keys)
          EXPECT_TRUE(key.size() == 1 && key[0] >= '0' && key[0] <= '9');
        break;
      case AnswerKind::blockLetter:
        EXPECT_EQ(keys.size(), 16u);
        EXPECT_EQ(row.offered, KeysOffered::boardBlocks);
        break;
      case AnswerKind::anyKey:
        EXPECT_EQ(keys.front(), "Enter");
        break;
    }
  }
}

TEST(QuestionTableTest, OnlinePlayLetsTheRightPeopleAnswer) {
  const std::pair<Question, OnlineAnswerer> cases[] = {
      {Question::setupMenu, OnlineAnswerer::gameSetter},
      {Question::playerName, OnlineAnswerer::gameSetter},
      {Question::setupHotels, OnlineAnswerer::gameSetter},
      {Question::buying, OnlineAnswerer::currentPlayer},
      {Question::dipStreet, OnlineAnswerer::currentPlayer},
      {Question::winner, OnlineAnswerer::anyone},
      {Question::roundEnd, OnlineAnswerer::anyone},
      {Question::exitMenu, OnlineAnswerer::anyone},
  };
  for (const auto& [question, who] : cases)
    EXPECT_EQ(WhoMayAnswer(question), who) << static_cast<int>(question);
}

TEST(QuestionTableTest, OfferedKeysFollowTheBoardAndThePlayersWithinTheirBounds) {
  struct Case {
    Question question;
    GameOffer offer;
    std::string_view keys;
  };
  const Case cases[] = {
      {Question::setupOwner, {8, 1, 4}, "0 1"},
      {Question::setupOwner, {8, 0, 4}, "0 1"},            // no players yet: at least one
      {Question::setupOwner, {8, 9, 4}, "0 1 2 3 4 5 6"},  // never beyond six
      {Question::sellBlock, {4, 2, 4}, "A"},
      {Question::sellBlock, {63, 2, 4}, "A B C D E F G H I J K L M N O"},
      {Question::sellBlock, {68, 2, 4}, "A B C D E F G H I J K L M N O P"},  // no such board: every letter
      {Question::youMayBuy, {8, 2, 1}, "1"},
      {Question::youMayBuy, {8, 2, 3}, "1 2 3"},
      {Question::youMayBuy, {8, 2, 0}, "1 2 3 4"},   // nothing offered: no choice is cut
      {Question::sellStreet, {8, 2, 2}, "1 2 3 4"},  // every street of the block is listed
      {Question::exitMenu, {4, 9, 1}, "1 2 3"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(OfferedKeys(c.question, c.offer), c.keys)
        << static_cast<int>(c.question) << " " << c.offer.squareCount << " " << c.offer.playerCount << " "
        << c.offer.streetsOffered;
  }
}

TEST(QuestionTableTest, MenusNameTheirChoices) {
  EXPECT_EQ(RowOf(Question::setupMenu).words[3], "4 Random Setup");
  EXPECT_EQ(RowOf(Question::exitMenu).words[2], "3 Save-End");
  EXPECT_EQ(RowOf(Question::buying).words[0], "Yes");
  EXPECT_EQ(RowOf(Question::roundEnd).words[0], "Go on");
}

// What a text row says its prompt keeps of the keys typed: the characters it takes, up to its length, the
// first a capital where it says so, Backspace deleting only where the row's keys hold it.
std::string KeptByTheRow(const QuestionRow& row, std::string_view typed) {
  const bool deletes = row.keys.find("Backspace") != std::string_view::npos;
  std::string kept;
  for (const char key : typed) {
    if (key == '\b' && deletes && !kept.empty()) kept.pop_back();
    if (key < row.text.low || key > row.text.high || kept.size() >= row.text.maxLength) continue;
    kept +=
        row.text.capitalFirst && kept.empty() && key >= 'a' && key <= 'z' ? static_cast<char>(key - 32) : key;
  }
  return kept;
}

class TextRowTest : public GameTest {};

// The page's name field shows what the row says is kept: here the prompts themselves are typed at.
TEST_F(TextRowTest, TextRowsKeepWhatTheirPromptsKeep) {
  const std::string typed[] = {"anx\bn", "bo b!", "a1b2c3d4e5", "\b\bZed", std::string(50, 'q') + "\b"};
  for (const std::string& keys : typed) {
    SCOPED_TRACE(keys);
    host.TypeKeys("1\r1" + keys + "\r\r\r");
    NewGame();
    EXPECT_EQ(gs.playerName[1].str(), KeptByTheRow(RowOf(Question::playerName), keys));
    host.TypeKeys(keys + "\r");
    AskGameFileName();
    EXPECT_EQ(gs.messageText.str(), KeptByTheRow(RowOf(Question::gameName), keys));
  }
}

}  // namespace
