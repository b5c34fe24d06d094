#include "flow/round_loop.h"

#include <algorithm>
#include <string>

#include "data/game_state.h"
#include "flow/exit_menu.h"
#include "flow/startup.h"
#include "rules/bank_statement.h"
#include "rules/buying.h"
#include "rules/cash_shortage.h"
#include "rules/dice.h"
#include "rules/investing.h"
#include "rules/jail.h"
#include "rules/lucky_dip.h"
#include "rules/movement.h"
#include "rules/public_tokens.h"
#include "rules/rent.h"
#include "screen/graphics/crt.h"
#include "screen/graphics/graph.h"
#include "screen/panels.h"
#include "screen/prompts.h"
#include "screen/question.h"

namespace {

// A name that changed (Save-Cont under another one) is erased whole by drawing it again in green, and the
// frame it may have run over is drawn again; the green bar covers only the name's first letters.
void EraseHeaderName() {
  if (gs.headerName.length == 0 || gs.headerName.str() == gs.gameNumber.str()) return;
  SetColor(2);
  OutTextXY(250, 71, gs.headerName.str());
  SetColor(14);
  DrawFrame();
  SetTextStyle(TriplexFont, 0, 3);
}

void DrawHeader() {
  SelectPanel(1);
  gs.roundNumber = static_cast<std::int16_t>(gs.roundNumber + 1);
  SetTextStyle(TriplexFont, 0, 3);
  EraseHeaderName();
  SetFillStyle(SolidFill, 2);
  Bar(250, 75, 305, 98);
  OutTextXY(250, 71, gs.gameNumber.str());
  gs.headerName = gs.gameNumber;
  Bar(440, 75, 490, 95);
  OutTextXY(440, 71, std::to_string(gs.roundNumber));
  SetTextStyle(DefaultFont, 0, 1);
}

// The rule of the square reached: buying it, one's own block, or rent. A move that found no square to walk
// to (every square capitalised) lands nowhere.
void LandOnSquare() {
  const std::uint8_t s = gs.currentSquare;
  if (s == 0 || gs.capitalised[s] != 0) return;
  if (gs.owner[s] == 0) {
    LandOnUnowned();
  } else if (gs.owner[s] == gs.currentPlayer) {
    OwnSquare();
  } else {
    Rent();
  }
}

// Throw, walk and land, for a player free to play.
void ThrowAndMove() {
  const std::uint8_t p = gs.currentPlayer;
  ThrowDice(20);
  if (gs.diceTotal > 10) {
    LuckyDip();
    TurnStepDone();
  }
  if (gs.jailTurns[p] == 0) {
    MovePlayer();
    LandOnSquare();
    TurnStepDone();
  }
}

// The key that ends a round: "-" and "+" change the public tokens, "x" opens the exit menu.
void ClosingPrompt(RoundEndHook roundEnded) {
  ClearPanel();
  OutTextXY(15, 15, "[ PRESS ANY KEY ]");
  OutTextXY(5, 40, "[ X to Save / Exit ]");
  if (roundEnded != nullptr) roundEnded();
  const std::uint8_t key = ReadAnswerKey(Question::roundEnd);
  ClearPanel();
  switch (key) {
    case '-':
      gs.publicCount = static_cast<std::uint8_t>(std::max(0, gs.publicCount - 1));
      break;
    case '+':
      gs.publicCount = static_cast<std::uint8_t>(std::min(kMaxPublic, gs.publicCount + 1));
      break;
    case 'x':
    case 'X':
      ExitMenu();
      break;
    default:
      break;
  }
}

}  // namespace

void PlayTurn() {
  const std::uint8_t p = gs.currentPlayer;
  if (gs.isOut[p] != 0) return;
  if (gs.jailTurns[p] > 0) JailTurn();
  if (gs.jailTurns[p] == 0) {
    ReleaseFromJail();
    SelectPanel(2);
    DrawPlayerLine(15, 2);
    if (gs.loan[p] > 0) {
      BankStatement();
      TurnStepDone();
    }
    while (gs.cash[p] < 0 && gs.isOut[p] == 0) {
      CashShortage();
      TurnStepDone();
    }
    if (gs.isOut[p] == 0) ThrowAndMove();
  }
  if (gs.isOut[p] == 0) {
    SelectPanel(2);
    DrawPlayerLine(14, 2);
  }
}

void PlayRound(RoundEndHook roundEnded) {
  DrawHeader();
  const std::uint8_t players = gs.playerCount;
  for (std::uint8_t p = 1; p <= players; ++p) {
    gs.currentPlayer = p;
    PlayTurn();
  }
  if (gs.publicCount > 0) MovePublic();
  SelectPanel(3);
  if (gs.playersLeft == 1) AnnounceWinner();
  ClosingPrompt(roundEnded);
}
