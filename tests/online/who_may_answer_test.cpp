#include "online/who_may_answer.h"

#include <gtest/gtest.h>

#include <string>

#include "screen/question_table.h"

namespace {

// Every question of the table, asked while each of three players is in play, answered from each of three
// devices: "a" plays players 1 and 3 (it typed their names), "b" plays player 2, "w" only watches. With
// player 3 not yet named (a new game's names being typed), its questions are anyone's.
TEST(WhoMayAnswerTest, EveryQuestionForEveryPlayerFromEveryDevice) {
  const PlayedBy named = {"", "a", "b", "a", "", "", ""};
  const PlayedBy twoNamed = {"", "a", "b", "", "", "", ""};
  struct Case {
    const PlayedBy* playedBy;
    std::uint8_t player;
    std::string_view mayAnswer;  // the devices, or "abw" for anyone
  };
  const Case playersOwn[] = {
      {&named, 1, "a"}, {&named, 2, "b"}, {&named, 3, "a"}, {&twoNamed, 3, "abw"}, {&named, 0, "abw"},
  };
  for (std::size_t i = 0; i < kQuestionCount; ++i) {
    const auto question = static_cast<Question>(i);
    const Whose whose = RowOf(question).whose;
    const bool ownQuestion = whose == Whose::turn || question == Question::playerName;
    for (const Case& c : playersOwn) {
      for (const std::string device : {"a", "b", "w"}) {
        const bool expected = !ownQuestion || c.mayAnswer.find(device) != std::string_view::npos;
        EXPECT_EQ(MayAnswer(question, c.player, *c.playedBy, device), expected)
            << "question " << i << ", player " << int{c.player} << ", device " << device;
      }
      EXPECT_EQ(OnlyAnswerer(question, c.player, *c.playedBy).has_value(),
                ownQuestion && c.mayAnswer.size() == 1)
          << "question " << i << ", player " << int{c.player};
    }
  }
}

TEST(WhoMayAnswerTest, TheTableSaysWhichQuestionsAreAPlayersOwn) {
  const std::pair<Question, bool> cases[] = {
      {Question::setupMenu, false}, {Question::boardSize, false}, {Question::playerName, true},
      {Question::setupCash, false}, {Question::buying, true},     {Question::investAmount, true},
      {Question::sellBlock, true},  {Question::dipStreet, true},  {Question::winner, false},
      {Question::roundEnd, false},  {Question::exitMenu, false},  {Question::gameName, false},
  };
  const PlayedBy playedBy = {"", "a", "", "", "", "", ""};
  for (const auto& [question, own] : cases)
    EXPECT_EQ(MayAnswer(question, 1, playedBy, "b"), !own) << static_cast<int>(question);
}

}  // namespace
