/*
 * Checks that ScreenWords turns what is drawn on the panels into the words a player can read
 * there: message, deed, lucky dip, turn and dice. One test plays a scripted setup and round, with
 * an answerer recording the words before each key is taken and leaving the key itself to the
 * host's queue. The other draws directly and checks that fills, clears and overdrawn lines take
 * words away again.
 */
#include "screen/screen_words.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "data/game_state.h"
#include "flow/round_loop.h"
#include "flow/setup_menu.h"
#include "rules/throws.h"
#include "screen/panels.h"
#include "screen/prompts.h"
#include "support/game_test.h"

namespace {

// The words at every key the keyboard is asked for, leaving the answer to the keyboard's script.
class WordsAtQuestions : public Answerer {
 public:
  // Installs itself for its whole lifetime and removes itself at the end. Copying is forbidden
  // because the installed pointer refers to this one object, and a copy's destructor would
  // uninstall it early.
  explicit WordsAtQuestions(const ScreenWords& words) : words_(words) { UseAnswerer(this); }
  ~WordsAtQuestions() override { UseAnswerer(nullptr); }
  WordsAtQuestions(const WordsAtQuestions&) = delete;
  WordsAtQuestions& operator=(const WordsAtQuestions&) = delete;

  std::optional<std::uint8_t> Answer(Question question) override {
    const Words now = words_.Now();
    // Runs before each key, but an entry equal to the last is not added. The list therefore grows
    // when the question or the words on the screen change, as when a typed character is echoed.
    if (seen.empty() || seen.back().question != question || !(seen.back().words == now)) {
      seen.push_back({question, now});
    }
    return std::nullopt;
  }

  struct Seen {
    Question question;
    Words words;
  };
  std::vector<Seen> seen;

 private:
  // Held by reference, so the ScreenWords must outlive this object; the test declares it first for
  // that reason.
  const ScreenWords& words_;
};

std::string Shown(const Words& w) {
  return "message [" + w.message + "] deed [" + w.deed + "] dip [" + w.dip + "] turn [" + w.turn +
         "] dice [" + w.dice + "]";
}

using ScreenWordsTest = GameTest;

TEST_F(ScreenWordsTest, AtEachQuestionTheWordsAreThePanelsLines) {
  ScreenWords words;
  WordsAtQuestions questions(words);
  // A new game of one block: Ann and Bo, no public tokens, cap level 3.
  host.TypeKeys(
      "2"
      "1\r"
      "2"
      "ann\r"
      "Bo\r"
      "\r"
      "3\r");
  // Ann throws 1+2 and buys square 3; Bo throws 6+6, declines the lucky dip's purchase and, twice past
  // the end, square 4.
  QueueFinalThrow(random, 1, 2);
  host.TypeKeys("y");
  QueueFinalThrow(random, 6, 6);
  random.Queue({1});
  // The keys in order: no to the lucky dip's purchase, no to square 4, X at the round's end to
  // open the exit menu, and 1 there for Done.
  host.TypeKeys(
      "n"
      "n"
      "x"
      "1");
  SetupMenu();
  PlayRound();

  // Taken from the game's state, so the expected deeds hold whatever names the streets were given.
  const std::string street3 = gs.streetName[3].str(), street4 = gs.streetName[4].str();
  struct Expected {
    Question question;
    Words words;
  };
  // A prompt appears once per state of its entry: the board size first without and then with the
  // echoed "1". The single key for the player count leaves one entry. "ann" shows as "A" from its
  // first letter on, as the prompt makes it a capital.
  const Expected expected[] = {
      {Question::setupMenu,
       {"1.Saved Game\n2.New Game\n3.Manual Setup\n4.Random Setup\nSelect", "", "", "", ""}},
      {Question::boardSize, {"Size of Board ?\nMax is 16", "", "", "", ""}},
      {Question::boardSize, {"Size of Board ?\nMax is 16\n1", "", "", "", ""}},
      {Question::playerCount, {"How Many Players ?\nMaximum is six", "", "", "", ""}},
      {Question::playerName, {"First Players name", "", "", "", ""}},
      {Question::playerName, {"First Players name\nA", "", "", "", ""}},
      {Question::playerName, {"First Players name\nAn", "", "", "", ""}},
      {Question::playerName, {"First Players name\nAnn", "", "", "", ""}},
      {Question::playerName, {"Second Players name", "", "", "", ""}},
      {Question::playerName, {"Second Players name\nB", "", "", "", ""}},
      {Question::playerName, {"Second Players name\nBo", "", "", "", ""}},
      {Question::publicCount, {"Public #", "", "", "", ""}},
      {Question::capLevel, {"Public #\nCap Level ?", "", "", "", ""}},
      {Question::capLevel, {"Public #\nCap Level ?\n3", "", "", "", ""}},
      {Question::buying,
       {"Buying ?", street3 + "\nValue $ 20\nHotels  $ 100\nFlats $ 40\nCost : $ 20", "",
        "Turn: Ann, cash $ 800", "Dice: 1 and 2"}},
      {Question::dipBuy, {"", "", "Buy Property ?", "Turn: Bo, cash $ 800", "Dice: 6 and 6"}},
      {Question::buying,
       {"Buying ?", street4 + "\nValue $ 20\nHotels  $ 100\nFlats $ 40\nCost : $ 20", "",
        "Turn: Bo, cash $ 960", "Dice: 6 and 6"}},
      {Question::roundEnd, {"[ PRESS ANY KEY ]\n[ X to Save / Exit ]", "", "", "", "Dice: 6 and 6"}},
      {Question::exitMenu, {"1  Done\n2  Save-Cont\n3  Save-End", "", "", "", "Dice: 6 and 6"}},
  };
  // Stops the test on a different length, since the loop below indexes both lists with the same i.
  ASSERT_EQ(questions.seen.size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(questions.seen[i].question, expected[i].question) << "question " << i;
    EXPECT_EQ(questions.seen[i].words, expected[i].words)
        << "question " << i << "\n saw      " << Shown(questions.seen[i].words) << "\n expected "
        << Shown(expected[i].words);
  }
}

TEST_F(ScreenWordsTest, FillsAndOverdrawsTakeTextsAway) {
  StartGame(2, 4);
  ScreenWords words;
  // A typed number shrinks under Backspace's bar; the panel's clear takes everything.
  SelectPanel(3);
  ClearPanel();
  WriteLine(1, "How Much ?");
  // The entry goes 1, 12, 1, empty, 9, so only the 9 may remain below the question.
  host.TypeKeys("12\b\b9\r");
  ReadNumber(Question::investAmount);
  EXPECT_EQ(words.Now().message, "How Much ?\n9");
  ClearPanel();
  EXPECT_EQ(words.Now().message, "");

  // Whose turn, with its cash below zero on its red bar; none once the line is yellow again.
  gs.currentPlayer = 2;
  gs.cash[2] = -35;
  SelectPanel(2);
  DrawPlayerLine(15, 2);
  EXPECT_EQ(words.Now().turn, "Turn: P2, cash $ -35");
  gs.cash[2] = 7;
  DrawPlayerLine(15, 2);
  EXPECT_EQ(words.Now().turn, "Turn: P2, cash $ 7");
  // Drawn in colour 15 the line tells whose turn it is; the same line redrawn in colour 14 must
  // remove that, though the current player has not changed.
  DrawPlayerLine(14, 2);
  EXPECT_EQ(words.Now().turn, "");

  // Texts elsewhere (the board's squares, the lucky dip box's flash once barred) are no words.
  SelectPanel(5);
  SetFillStyle(SolidFill, 2);
  OutTextXY(17, 10, "LUCKY DIP");
  EXPECT_EQ(words.Now().dip, "LUCKY DIP");
  // The bar covers the text's starting point at (17, 10), which is enough for the words to be
  // dropped.
  Bar(15, 10, 190, 20);
  DrawBoard();
  // Compares all the words at once, so a street name drawn by DrawBoard would show up whichever
  // field it landed in.
  EXPECT_EQ(words.Now(), Words{});
}

}  // namespace
