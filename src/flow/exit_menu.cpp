#include "flow/exit_menu.h"

#include <string>

#include "data/game_state.h"
#include "flow/save_game.h"
#include "screen/graphics/crt.h"
#include "screen/graphics/graph.h"
#include "screen/panels.h"
#include "screen/prompts.h"
#include "screen/question.h"

// After a winner the game ends with this menu whatever is chosen; a save that fails there shows its message
// and offers the menu again, so that the finished game can still be saved elsewhere.
void ExitMenu() {
  for (;;) {
    for (int item = 1; item <= 3; ++item) {
      OutTextXY(1, 10 * item, std::to_string(item) + "  " + exitMenuItem[item]);
    }
    do {
      ReadMenuKey(Question::exitMenu);
    } while (gs.inputNumber < 1 || gs.inputNumber > 3);
    ClearViewPort();
    bool saveFailed = false;
    switch (gs.inputNumber) {
      case 1:
        gs.quitRequested = true;
        break;
      case 2:
        saveFailed = !SaveGame();
        break;
      default:
        saveFailed = !SaveGame();
        if (!saveFailed) gs.quitRequested = true;
        break;
    }
    ClearPanel();
    if (!saveFailed || !gs.quitRequested) return;
  }
}

void AnnounceWinner() {
  std::uint8_t winner = 0;
  for (int p = 1; p <= gs.playerCount; ++p) {
    if (gs.isOut[p] == 0) winner = static_cast<std::uint8_t>(p);
  }
  gs.messageText = gs.playerName[winner].str() + " Wins !!!";
  WriteLine(1, gs.messageText.str());
  gs.quitRequested = true;
  while (!AnswerWaiting(Question::winner)) {
  }
}
