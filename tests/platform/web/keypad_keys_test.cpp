#include "platform/web/keypad_keys.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>

#include "data/game_state.h"
#include "rules/investing.h"
#include "screen/panels.h"
#include "support/game_test.h"

TEST(KeypadKeysTest, OffersTheKeysThatAnswerTheQuestion) {
  struct Case {
    Question question;
    GameOffer offer;
    const char* keys;
  };
  const Case cases[] = {
      {Question::buying, {40, 2, 4}, "Y N"},
      {Question::loanAmount, {40, 2, 4}, "7 8 9 4 5 6 1 2 3 Backspace 0 Enter"},
      {Question::playerName, {0, 0, 4}, "Enter"},  // a name takes no deletion
      {Question::gameName, {40, 2, 4}, "Backspace Enter"},
      {Question::setupMenu, {0, 0, 4}, "1 2 3 4"},
      {Question::exitMenu, {40, 2, 4}, "1 2 3"},
      {Question::playerCount, {0, 0, 4}, "1 2 3 4 5 6"},
      {Question::youMayBuy, {40, 3, 2}, "1 2"},
      {Question::setupOwner, {8, 3, 4}, "0 1 2 3"},
      {Question::setupFlats, {8, 3, 4}, "0 1 2 3 4 5 6 7 8 9"},
      {Question::sellBlock, {12, 2, 4}, "A B C"},
      {Question::dipBlock, {64, 2, 4}, "A B C D E F G H I J K L M N O P"},
      {Question::dipBlock, {0, 2, 4}, "A B C D E F G H I J K L M N O P"},  // no board yet: every letter
      {Question::sellStreet, {40, 2, 1}, "1 2 3 4"},
      {Question::roundEnd, {40, 2, 4}, "Enter + - X"},
      {Question::winner, {40, 2, 4}, "Enter"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(KeypadKeys(c.question, c.offer), c.keys) << "question " << static_cast<int>(c.question);
  }
}

TEST(KeypadKeysTest, WordsComeALineAKeyForTheKeysOffered) {
  EXPECT_EQ(KeypadWords(Question::setupMenu, 4), "1 Saved Game\n2 New Game\n3 Manual Setup\n4 Random Setup");
  EXPECT_EQ(KeypadWords(Question::buying, 2), "Yes\nNo");
  EXPECT_EQ(KeypadWords(Question::roundEnd, 4), "Go on\n+ Public\n- Public\nX Save / Exit");
  EXPECT_EQ(KeypadWords(Question::playerCount, 3), "\n\n");
  EXPECT_EQ(KeypadWords(Question::loanAmount, 12), std::string(11, '\n'));
}

namespace {

// Notes the streets the keypad would offer at the moment "You may buy :-" is asked, and answers 1.
class OfferWatcher : public Answerer {
 public:
  std::optional<std::uint8_t> Answer(Question question) override {
    if (question != Question::youMayBuy) return std::nullopt;
    offered = OfferNow().streetsOffered;
    return '1';
  }
  int offered = 0;
};

class KeypadOfferTest : public GameTest {};

}  // namespace

// The keypad's count of streets is the rule's own: the lines "You may buy :-" lists, on blocks of free
// streets, of the others' streets, and of capitalised ones.
TEST_F(KeypadOfferTest, OffersTheStreetsThatYouMayBuyLists) {
  StartGame(3, 2, 100000);
  struct Case {
    std::array<std::uint8_t, 4> owners;
    std::array<std::uint8_t, 4> capitalised;
  };
  const Case cases[] = {
      {{1, 0, 0, 0}, {0, 0, 0, 0}},  // three free
      {{1, 0, 2, 2}, {0, 0, 0, 0}},  // one free: the others' are not offered
      {{1, 1, 2, 3}, {0, 0, 0, 0}},  // none free, two of the others'
      {{1, 0, 0, 3}, {0, 1, 0, 0}},  // a capitalised street is not offered
      {{1, 2, 1, 2}, {0, 0, 0, 0}},
  };
  OfferWatcher watcher;
  UseAnswerer(&watcher);
  for (const Case& c : cases) {
    for (int i = 0; i < 4; ++i) {
      gs.owner[5 + i] = c.owners[i];
      gs.capitalised[5 + i] = c.capitalised[i];
    }
    gs.currentPlayer = 1;
    gs.currentSquare = 5;
    watcher.offered = 0;
    SelectPanel(6);
    host.ClearTextLog();
    OwnSquare();
    int listed = 0;
    for (const auto& drawn : host.TextLog()) {
      if (drawn.text.size() > 3 && drawn.text[0] == '1' + listed && drawn.text.substr(1, 2) == "  ") ++listed;
    }
    EXPECT_GT(listed, 0);
    EXPECT_EQ(watcher.offered, listed) << int{c.owners[1]} << int{c.owners[2]} << int{c.owners[3]};
  }
  UseAnswerer(nullptr);
}
