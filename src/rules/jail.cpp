/*
 * Counts down the current player's jail term, one play a call; at 0 it sets jailShown, which lets
 * the release wipe the mark and clear the flag.
 */
#include "rules/jail.h"

#include <string>

#include "data/game_state.h"
#include "screen/graphics/crt.h"
#include "screen/graphics/graph.h"
#include "screen/panels.h"
#include "screen/prompts.h"

void JailTurn() {
  const std::uint8_t p = gs.currentPlayer;
  // The term must be above 0 on entry, as an 8-bit 0 would wrap to 255.
  gs.jailTurns[p] = static_cast<std::uint8_t>(gs.jailTurns[p] - 1);
  if (gs.jailTurns[p] == 0) {
    gs.jailShown[p] = 1;
    return;
  }
  SelectPanel(3);
  WriteLine(1, "    IN JAIL !!!");
  WriteLine(1, std::to_string(gs.jailTurns[p]) + " play(s) to miss");
  Delay(1500);
  ClearPanel();
}

void ReleaseFromJail() {
  const std::uint8_t p = gs.currentPlayer;
  if (gs.jailShown[p] == 0) return;
  SelectPanel(4);
  SetColor(2);
  OutTextXY(5, jailLineY[p], MarkText(p));
  SetColor(14);
  gs.jailShown[p] = 0;
}
