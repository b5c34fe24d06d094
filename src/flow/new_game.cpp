/*
 * Sets up a new game by asking its questions in the message panel and storing the answers in gs.
 * The board size comes first, since the starting cash is worked out from the number of squares.
 * Answers out of range are asked again for the board and the player count, but cut to their
 * maximum for the public tokens and the cap level.
 */
#include "flow/new_game.h"

#include <algorithm>
#include <string>

#include "data/game_state.h"
#include "data/key_codes.h"
#include "screen/graphics/crt.h"
#include "screen/graphics/graph.h"
#include "screen/panels.h"
#include "screen/prompts.h"
#include "screen/question.h"

namespace {

constexpr std::size_t kNameLength = 8;

// Letters (and the six characters between "Z" and "a") until Enter; the first one in capitals.
void ReadPlayerName(std::uint8_t p) {
  std::string name;
  for (std::uint8_t key = ReadAnswerKey(Question::playerName); key != kEnter;
       key = ReadAnswerKey(Question::playerName)) {
    // Digits, spaces and control keys are dropped, so a typed letter cannot be taken back.
    if (key < 'A' || key > 'z') continue;
    if (name.size() < kNameLength) {
      const bool capitalise = name.empty() && key >= 'a' && key <= 'z';
      name += static_cast<char>(capitalise ? key - 'a' + 'A' : key);
      // Stored after each accepted key, so Enter alone leaves the empty name NewGame set
      // beforehand.
      gs.playerName[p] = name;
      OutTextXY(10, 21, name);
    }
  }
}

}  // namespace

void NewGame() {
  gs.roundNumber = 0;
  AskBoardSize();
  OutTextXY(10, 1, "How Many Players ?");
  OutTextXY(10, 11, "Maximum is six");
  std::uint8_t key = 0;
  do {
    key = ReadAnswerKey(Question::playerCount);
  } while (key < '1' || key > '6');
  gs.playerCount = static_cast<std::uint8_t>(key - '0');
  gs.playersLeft = gs.playerCount;
  Delay(500);
  for (gs.currentPlayer = 1; gs.currentPlayer <= gs.playerCount; ++gs.currentPlayer) {
    const std::uint8_t p = gs.currentPlayer;
    ClearViewPort();
    gs.playerName[p] = "";
    OutTextXY(1, 1, std::string(ordinalName[p]) + " " + "Players name ");
    ReadPlayerName(p);
    ClearPanel();
    gs.position[p] = 0;
    // A board of size 5 has 20 squares and gives each player 4000.
    gs.cash[p] = WrapMul(gs.squareCount, 200);
    gs.isOut[p] = 0;
    gs.loan[p] = 0;
    gs.jailTurns[p] = 0;
    gs.jailShown[p] = 0;
  }
  WriteLine(1, "Public #");
  ReadNumber(Question::publicCount);
  // The limit is applied before narrowing to a byte; otherwise 257 would wrap to 1.
  gs.publicCount = static_cast<std::uint8_t>(std::min<Money>(kMaxPublic, gs.inputNumber));
  for (int t = 1; t <= gs.publicCount; ++t) gs.publicPos[t] = 1;
  WriteLine(1, "Cap Level ?");
  ReadNumber(Question::capLevel);
  gs.capLevel = static_cast<std::uint8_t>(std::min<Money>(99, gs.inputNumber));
}

void AskBoardSize() {
  do {
    ClearPanel();
    OutTextXY(1, 10, "Size of Board ?");
    OutTextXY(1, 20, "Max is 16");
    gs.textLineY = 30;
    ReadNumber(Question::boardSize);
  } while (gs.inputNumber < 1 || gs.inputNumber > 16);
  gs.squareCount = static_cast<std::uint8_t>(4 * gs.inputNumber);
  // squareCount must be set by now, as the board is drawn from it.
  DrawBoard();
  for (int s = 1; s <= gs.squareCount; ++s) {
    gs.owner[s] = 0;
    gs.capitalised[s] = 0;
  }
  SelectPanel(3);
  ClearPanel();
}
