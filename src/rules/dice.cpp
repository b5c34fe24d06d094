/*
 * Rolls both dice anew for each frame of the animation and leaves the sum of the last frame in
 * gs.diceTotal.
 */
#include "rules/dice.h"

#include "data/game_state.h"
#include "screen/graphics/crt.h"
#include "screen/graphics/graph.h"
#include "screen/panels.h"

void ThrowDice(std::uint8_t frames) {
  static constexpr std::uint8_t kPipGlyph = 9;
  SetFillStyle(SolidFill, 15);
  SetColor(1);
  Randomize();
  for (int frame = 1; frame <= frames; ++frame) {
    // Reset in each frame, so the total matches the faces last shown; with no frames the previous
    // total stays.
    gs.diceTotal = 0;
    for (int d = 1; d <= 2; ++d) {
      SetViewPort(diceBoxX + 3, diceBoxY[d] + 2, diceBoxX + 49, diceBoxY[d] + 44, true);
      Bar(1, 1, 50, 45);
      const int face = Random(6) + 1;
      gs.diceTotal = static_cast<std::int16_t>(gs.diceTotal + face);
      for (int pip = 1; pip <= face; ++pip) OutTextXY(pipX[face][pip], pipY[face][pip], MarkText(kPipGlyph));
    }
    Delay(100);
  }
  SetColor(14);
  SetFillStyle(SolidFill, 1);
}
