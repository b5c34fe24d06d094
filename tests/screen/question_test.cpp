/*
 * Checks where the key for a question comes from. An installed Answerer is asked first, and when
 * it returns nothing the host's keyboard is told the question and supplies the key. Either way the
 * key goes through the same prompt code and ends in gs. The installed answerer is global state, so
 * it is removed after each test.
 */
#include "screen/question.h"

#include <deque>
#include <string>

#include "data/game_state.h"
#include "screen/panels.h"
#include "screen/prompts.h"
#include "support/game_test.h"

namespace {

// Answers the questions it was given keys for, and leaves the others to the keyboard.
class ScriptedAnswerer : public Answerer {
 public:
  ScriptedAnswerer(Question question, std::string keys)
      : question_(question), keys_(keys.begin(), keys.end()) {}
  // Gives one key per call, so "250\r" serves four calls. An empty result, for another question or
  // once the keys have run out, hands that single key over to the keyboard.
  std::optional<std::uint8_t> Answer(Question question) override {
    if (question != question_ || keys_.empty()) return std::nullopt;
    const auto key = static_cast<std::uint8_t>(keys_.front());
    keys_.pop_front();
    return key;
  }

 private:
  Question question_;
  std::deque<char> keys_;
};

class QuestionTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    SelectPanel(3);
    ClearPanel();
  }
  void TearDown() override {
    // The answerer is a local of the test body and is already destroyed here, so the global
    // pointer to it must be dropped before anything asks again.
    UseAnswerer(nullptr);
    GameTest::TearDown();
  }
};

TEST_F(QuestionTest, TheKeyboardAnswersAndTheHostIsToldTheQuestion) {
  host.TypeKeys("12\ry");
  ReadNumber(Question::investAmount);
  AskYesNo(Question::buying);
  EXPECT_EQ(gs.inputNumber, 12);
  EXPECT_TRUE(gs.answerYes);
  // The host is told once per key, not once per prompt: three times for '1', '2' and Enter, then
  // once for 'y'.
  ASSERT_EQ(host.Asked().size(), 4u);
  EXPECT_EQ(std::vector<Question>(host.Asked().begin(), host.Asked().begin() + 3),
            std::vector<Question>(3, Question::investAmount));
  EXPECT_EQ(host.Asked().back(), Question::buying);
}

TEST_F(QuestionTest, AnAnswererAnswersItsQuestionsAndTypedKeysWaitForTheNextOne) {
  ScriptedAnswerer answerer(Question::investAmount, "250\r");
  UseAnswerer(&answerer);
  host.TypeKeys("n");
  ReadNumber(Question::investAmount);
  EXPECT_EQ(gs.inputNumber, 250);
  EXPECT_EQ(host.TextLog().back().text, "250");  // echoed as if typed
  // The "n" typed beforehand must survive the first prompt. It is still waiting when AskYesNo,
  // which the answerer does not handle, turns to the keyboard.
  EXPECT_EQ(host.KeysLeft(), 1u);
  EXPECT_TRUE(host.Asked().empty());
  AskYesNo(Question::buying);
  EXPECT_FALSE(gs.answerYes);
  EXPECT_EQ(host.KeysLeft(), 0u);
}

TEST_F(QuestionTest, EveryQuestionHasAKindOfAnswer) {
  const std::pair<Question, AnswerKind> cases[] = {
      {Question::gameName, AnswerKind::text},         {Question::playerName, AnswerKind::text},
      {Question::investAmount, AnswerKind::number},   {Question::payBackAmount, AnswerKind::number},
      {Question::setupMenu, AnswerKind::menuDigit},   {Question::youMayBuy, AnswerKind::menuDigit},
      {Question::buying, AnswerKind::yesNo},          {Question::dipBuy, AnswerKind::yesNo},
      {Question::sellBlock, AnswerKind::blockLetter}, {Question::dipStreet, AnswerKind::streetNumber},
      {Question::roundEnd, AnswerKind::anyKey},       {Question::exitMenu, AnswerKind::menuDigit},
  };
  for (const auto& [question, kind] : cases) EXPECT_EQ(KindOf(question), kind) << static_cast<int>(question);
}

}  // namespace
