/*
 * Puts positions into the global gs and compares the keys ComputerChoice returns with the keys
 * expected. The first test walks a table: a row's lambda changes gs, the question is put, and the
 * whole of gs is restored, so rows do not depend on their order. The second test puts the
 * questions of a turn to one position and checks only the shape of the answers. The sums in the
 * rows follow from what a street of block A is worth: 20, plus 40 a flat and 100 a hotel.
 */
#include "players/strategy.h"

#include <functional>
#include <string>

#include "data/game_state.h"
#include "screen/question_table.h"
#include "support/game_test.h"

namespace {

// Two players on four blocks; the computer is player 1 and plays the turn. Block A's base value is 20,
// block B's 25.
class StrategyTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    StartGame(2, 4, 0);
    gs.playerName[1] = "[Max";
    gs.currentPlayer = 1;
  }
  // Static, like OnBlockA, so that the table's lambdas can call it without capturing the fixture.
  // Squares not listed keep the owner they had.
  static void Own(std::uint8_t p, std::initializer_list<int> squares) {
    for (const int s : squares) gs.owner[s] = p;
  }
  static void OnBlockA(int square) {
    gs.currentSquare = static_cast<std::uint8_t>(square);
    gs.blockFirst = 1;
    gs.blockLast = 4;
  }
};

// One row: setUp changes the state the fixture's SetUp left, and answer holds the keys as they
// would be typed, so an amount ends with "\r" for Enter while a yes, a street or a block is a
// single key.
struct Position {
  const char* what;
  std::function<void()> setUp;
  Question question;
  const char* answer;
};

TEST_F(StrategyTest, DecisivePositions) {
  const Position positions[] = {
      {"buys a street it can pay for", [] { gs.cash[1] = 500, gs.unitCost = 20; }, Question::buying, "y"},
      {"takes the most built-up street offered",
       [] {
         // Streets 2, 3 and 4 are left to buy, and the digit counts within that offer: street 3
         // with its flats is the second.
         Own(1, {1});
         gs.flats[3] = 3;
         OnBlockA(1);
       },
       Question::youMayBuy, "2"},
      {"capitalises when the levy puts the opponent out",
       [] {
         Own(1, {1, 2, 3, 4});
         gs.flats[1] = 9, gs.hotels[1] = 3;  // worth 680
         gs.cash[1] = 100, gs.cash[2] = 300;
         OnBlockA(1);
       },
       Question::capitalising, "y"},
      {"against one opponent keeps the street when the levy only outruns the opponent's cash",
       [] {
         Own(1, {1, 2, 3, 4});
         Own(2, {5, 6, 7, 8});
         gs.flats[1] = 9, gs.hotels[1] = 3;
         // Each street of block B is worth 25 + 9 x 50 = 475. Counted at half their worth the four
         // give 950, which with 500 in cash covers the levy.
         for (int s = 5; s <= 8; ++s) gs.flats[s] = 9;  // worth 1900: the opponent can pay 680
         gs.cash[2] = 500;
         OnBlockA(1);
       },
       Question::capitalising, "n"},
      {"keeps the street when the levy is small beside the opponent's cash",
       [] {
         Own(1, {1, 2, 3, 4});
         gs.flats[1] = 9, gs.hotels[1] = 3;
         gs.cash[2] = 5000;
         OnBlockA(1);
       },
       Question::capitalising, "n"},
      {"against two opponents capitalises, each of them paying",
       [] {
         gs.playerCount = 3, gs.playersLeft = 3;
         Own(1, {1, 2, 3, 4});
         gs.flats[1] = 9, gs.hotels[1] = 3;
         gs.cash[2] = 5000, gs.cash[3] = 5000;
         OnBlockA(1);
       },
       Question::capitalising, "y"},
      {"unless half the board is gone",
       [] {
         gs.playerCount = 3, gs.playersLeft = 3;
         Own(1, {1, 2, 3, 4});
         gs.flats[1] = 9, gs.hotels[1] = 3;
         gs.cash[2] = 5000, gs.cash[3] = 5000;
         // Eight of the sixteen squares are gone. The rest is as in the row before, so this alone
         // turns the answer to no.
         for (int s = 9; s <= 16; ++s) gs.capitalised[s] = 1;
         OnBlockA(1);
       },
       Question::capitalising, "n"},
      {"in a game that drags on capitalises when ahead, however small the levy",
       [] {
         Own(1, {1, 2, 3, 4});
         gs.flats[1] = 9, gs.hotels[1] = 3;
         gs.cash[1] = 6000, gs.cash[2] = 5000;
         gs.roundNumber = 201;
         OnBlockA(1);
       },
       Question::capitalising, "y"},
      {"but leaves the last squares on the board, their rents coming every turn",
       [] {
         Own(1, {1, 2, 3, 4});
         gs.flats[1] = 9, gs.hotels[1] = 3;
         gs.cash[1] = 6000, gs.cash[2] = 5000;
         for (int s = 9; s <= 16; ++s) gs.capitalised[s] = 1;  // eight squares live
         gs.roundNumber = 201;
         OnBlockA(1);
       },
       Question::capitalising, "n"},
      {"until the game has gone on so long that nothing else ends it",
       [] {
         Own(1, {1, 2, 3, 4});
         gs.flats[1] = 9, gs.hotels[1] = 3;
         gs.cash[1] = 6000, gs.cash[2] = 5000;
         for (int s = 9; s <= 16; ++s) gs.capitalised[s] = 1;
         // Only the round number differs from the row before, so it alone overrides the rule about
         // the last squares.
         gs.roundNumber = 1001;
         OnBlockA(1);
       },
       Question::capitalising, "y"},
      {"and keeps the board for the player ahead when behind",
       [] {
         Own(1, {1, 2, 3, 4});
         gs.flats[1] = 9, gs.hotels[1] = 3;
         gs.cash[1] = 4000, gs.cash[2] = 5000;
         gs.roundNumber = 201;
         OnBlockA(1);
       },
       Question::capitalising, "n"},
      {"unless its levy puts the player ahead out",
       [] {
         Own(1, {1, 2, 3, 4});
         Own(2, {5, 6, 7, 8});
         // Streets count at half their worth: 200 + (4 x 75) / 2 = 350, and -50 + (680 + 3 x 20) /
         // 2 = 320. The computer is therefore behind, but a levy of 680 is more than the
         // opponent's 350.
         for (int s = 5; s <= 8; ++s) gs.flats[s] = 1;  // 350 to pay with, 320 for the computer
         gs.flats[1] = 9, gs.hotels[1] = 3;             // 680
         gs.cash[1] = -50, gs.cash[2] = 200;
         gs.roundNumber = 201;
         OnBlockA(1);
       },
       Question::capitalising, "y"},
      {"invests its cash above the rent ahead and what one sale of a street of the block raises",
       [] {
         Own(1, {1, 2, 3, 4});
         Own(2, {5});  // rent 6
         // 1000 in cash plus 20 for one street. Half of the four streets' worth, 40, would allow
         // more, so the single street sets the limit.
         gs.cash[1] = 1000;
         OnBlockA(1);
       },
       Question::investAmount, "1020\r"},
      {"goes beyond its cash by the block's most valuable street, which comes back for its base value",
       [] {
         Own(1, {1, 2, 3, 4});
         for (int s = 1; s <= 4; ++s) gs.flats[s] = 9;  // 380 each
         // Half of the streets' worth is (3 x 380 + 580) / 2 = 860, more than street 4 alone, so
         // that street sets the limit: 100 + 580 = 680.
         gs.flats[4] = 9, gs.hotels[4] = 2;             // 580
         gs.cash[1] = 100;
         OnBlockA(1);
       },
       Question::investAmount, "680\r"},
      {"against two opponents goes beyond its cash by half its net assets, the buildings earning from both",
       [] {
         gs.playerCount = 3, gs.playersLeft = 3;
         Own(1, {1, 2, 3, 4});
         // One street as the limit would stop at 480; with a second opponent the sum is 100 + 760.
         for (int s = 1; s <= 4; ++s) gs.flats[s] = 9;  // 380 each, half of them 760
         gs.cash[1] = 100;
         OnBlockA(1);
       },
       Question::investAmount, "860\r"},
      {"but never beyond half its net assets",
       [] {
         Own(1, {1, 2, 3, 4});
         gs.flats[4] = 9;  // 380, the streets 440 in all
         // Net assets here are the streets less the loan, without the cash: (440 - 300) / 2 = 70.
         // That is below the 380 of street 4, so the answer is 1000 + 70.
         gs.cash[1] = 1000, gs.loan[1] = 300;
         OnBlockA(1);
       },
       Question::investAmount, "1070\r"},
      {"keeps back what the big rent ahead may cost",
       [] {
         Own(1, {1, 2, 3, 4});
         Own(2, {9});
         gs.flats[9] = 9, gs.hotels[9] = 20;  // rent 892, seven squares ahead
         gs.position[1] = 2, gs.cash[1] = 1000;
         OnBlockA(1);
       },
       Question::investAmount, "296\r"},
      {"but not a big rent out of reach behind it",
       [] {
         Own(1, {1, 2, 3, 4});
         Own(2, {9});
         gs.flats[9] = 9, gs.hotels[9] = 20;
         // From square 10 it is 15 squares round the board to square 9, more than two dice can
         // throw. With the same rent seven squares ahead, the row before holds back 724 of this
         // 1020.
         gs.position[1] = 10, gs.cash[1] = 1000;
         OnBlockA(1);
       },
       Question::investAmount, "1020\r"},
      {"puts no buildings on a block with a capitalised square",
       [] {
         Own(1, {1, 2, 3, 4});
         gs.capitalised[2] = 1, gs.cash[1] = 5000;
         OnBlockA(1);
       },
       Question::investing, "n"},
      {"does not invest what buys no flat",
       [] {
         Own(1, {1, 2, 3, 4});
         gs.cash[1] = 10, gs.loan[1] = 60;  // with half its net assets: 20, a flat costs 40
         OnBlockA(1);
       },
       Question::investing, "n"},
      {"borrows what it owes rather than sell a street outside a whole block",
       [] {
         Own(1, {5, 9}), gs.cash[1] = -10;
       },
       Question::loanOffer, "y"},
      {"borrows exactly its debt", [] { Own(1, {5}), gs.cash[1] = -10; }, Question::loanAmount, "10\r"},
      {"sells a street of a whole block, which comes back cheaply",
       [] {
         Own(1, {1, 2, 3, 4, 5});
         gs.cash[1] = -10;
       },
       Question::loanOffer, "n"},
      {"the most valuable one",
       [] {
         Own(1, {1, 2, 3, 4, 5});
         gs.flats[3] = 2;
         gs.cash[1] = -10;
       },
       Question::sellStreet, "3"},
      {"pays back what it has above the rent ahead by the dice's odds",
       [] {
         Own(2, {5, 6});
         // From square 0, two dice reach street 5 in 4 of 36 throws and street 6, rent 6, in 5 of
         // 36: 118 x 4/36 + 6 x 5/36 is about 13.9, so 13 is kept back.
         gs.flats[5] = 9;  // rent 118
         gs.loan[1] = 2000, gs.cash[1] = 1000;
       },
       Question::payBackAmount, "987\r"},
      {"pays back the whole loan when it can", [] { gs.loan[1] = 300, gs.cash[1] = 1000; },
       Question::payBackAmount, "300\r"},
      {"buys the street that completes its block at the lucky dip",
       [] {
         Own(1, {1, 2, 3});
         Own(2, {4, 5});
         gs.cash[1] = 1000;
       },
       Question::dipStreet, "4"},
      {"buys into the block where it holds most, the cheapest street: two of a block take the others'",
       [] {
         Own(1, {9});
         Own(2, {10});
         gs.flats[10] = 9;
         gs.cash[1] = 5000;
       },
       Question::dipBlock, "C"},
      {"there the bank's street rather than the opponent's built-up one",
       [] {
         // The digit counts within the block of squares 9 to 12, so "3" is square 11, which nobody
         // owns, and not square 10 with its nine flats.
         Own(1, {9});
         Own(2, {10});
         gs.flats[10] = 9;
         gs.cash[1] = 5000;
       },
       Question::dipStreet, "3"},
      {"with nothing of its own in a block, the cheapest street", [] { gs.cash[1] = 5000; },
       Question::dipBlock, "A"},
      {"leaves alone a block an opponent holds three of, which would take the street back cheaply",
       [] {
         Own(1, {5});
         Own(2, {6, 7, 8});
         gs.cash[1] = 5000;
       },
       Question::dipBlock, "A"},
      {"buys nothing that leaves less than the rent ahead",
       [] {
         Own(1, {1, 2, 3});
         Own(2, {4, 7});
         gs.flats[7] = 9;  // rent 118, seven squares ahead
         gs.cash[1] = 25;
       },
       Question::dipBuy, "n"},
  };
  // EXPECT_EQ does not leave the loop, so after a mismatch the state is still put back and the
  // remaining rows run. The copy also undoes anything ComputerChoice may change in gs.
  for (const Position& position : positions) {
    const GameState before = gs;
    position.setUp();
    EXPECT_EQ(ComputerChoice(position.question), position.answer) << position.what;
    gs = before;
  }
}

// Whatever the position, the answer to each question of a turn is of the form its row of the question
// table gives.
TEST_F(StrategyTest, EachAnswerHasTheFormOfItsQuestion) {
  Own(1, {1, 2, 3, 4, 6});
  Own(2, {5});
  gs.flats[1] = 9, gs.hotels[1] = 3;
  gs.loan[1] = 100, gs.cash[1] = 700;
  OnBlockA(1);
  for (std::size_t i = 0; i < kQuestionCount; ++i) {
    const auto question = static_cast<Question>(i);
    const QuestionRow& row = RowOf(question);
    if (row.whose != Whose::turn) continue;
    const std::string answer = ComputerChoice(question);
    SCOPED_TRACE(std::to_string(i) + " " + answer);
    // Must stop the test here, since back() below is undefined on an empty string.
    ASSERT_FALSE(answer.empty());
    switch (row.computer) {
      case ComputerAnswer::yesNoByRule:
        EXPECT_TRUE(answer == "y" || answer == "n");
        break;
      case ComputerAnswer::amountAndEnter:
        EXPECT_EQ(answer.back(), '\r');
        // The first character that is no digit must be the last one: in "1020\r" that is index 4
        // of 5 characters.
        EXPECT_EQ(answer.find_first_not_of("0123456789"), answer.size() - 1);
        break;
      case ComputerAnswer::offeredStreet:
      case ComputerAnswer::streetDigit:
        EXPECT_TRUE(answer.size() == 1 && answer[0] >= '1' && answer[0] <= '4');
        break;
      case ComputerAnswer::blockLetter:
        EXPECT_TRUE(answer.size() == 1 && answer[0] >= 'A' && answer[0] < 'A' + gs.squareCount / 4);
        break;
      // A question of the turn must not be of these kinds; if one is, the failure is recorded and
      // the loop goes on.
      case ComputerAnswer::people:
      case ComputerAnswer::goOn:
      case ComputerAnswer::goOnOrClose:
      case ComputerAnswer::done:
        ADD_FAILURE() << "a question of a turn that no strategy answers";
        break;
    }
  }
}

}  // namespace
