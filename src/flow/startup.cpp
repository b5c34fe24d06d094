/*
 * Takes the program from nothing to an empty board on the screen, and closes the graphics at the
 * end. StartUp hooks ShutDown into exitHandler, loads the street names, opens the graphics,
 * computes the squares' positions, resets their state and draws the fixed frame. All of it works
 * on the shared gs; the drawing needs InitGraphics to have succeeded.
 */
#include "flow/startup.h"

#include "data/game_state.h"
#include "data/halt.h"
#include "data/street_names.h"
#include "rules/board.h"
#include "screen/graphics/crt.h"
#include "screen/graphics/graph.h"

namespace {

constexpr int kEgaDriver = 3;
constexpr int kEgaHighMode = 1;

ExitHandler previousExitHandler = nullptr;

}  // namespace

void StartUp() {
  // Hooked in before the first step that can fail, so a halt thrown by InitGraphics already finds
  // ShutDown in place.
  previousExitHandler = exitHandler;
  exitHandler = ShutDown;
  LoadStreetNamesFile(gs.streetName);
  gs.answerYes = false;
  Randomize();
  InitGraphics();
  SetBkColor(2);
  SetColor(14);
  gs.quitRequested = false;
  gs.playerName[0] = "The Bank";
  gs.emptyBlockList = {};
  PlaceSquares();
  // Runs to kMaxSquares, not gs.squareCount, so squares outside a smaller board are reset too.
  for (int s = 1; s <= kMaxSquares; ++s) {
    gs.baseValue[s] = StartingBaseValue(s);
    gs.flats[s] = 0;
    gs.hotels[s] = 0;
    gs.owner[s] = 0;
    gs.capitalised[s] = 0;
  }
  DrawFrame();
}

void InitGraphics() {
  InitGraph(kEgaDriver, kEgaHighMode, "");
  // In the BGI library reading GraphResult also resets it, so the one reading is kept for the
  // message.
  if (const int result = GraphResult(); result != grOk) {
    throw ProgramHalt{1, "Graphics Error ! " + GraphErrorMsg(result)};
  }
}

// The squares form a clockwise spiral of cells 64 by 35 pixels on the 640 by 350 screen: 1 to 36
// are the outer ring from the top left corner, 37 to 64 the ring inside it. Square 44 lies at
// (512, 35), and 45 turns the corner to (512, 70).
void PlaceSquares() {
  auto place = [](int s, int x, int y) {
    gs.squareX[s] = static_cast<std::int16_t>(x);
    gs.squareY[s] = static_cast<std::int16_t>(y);
  };
  for (int s = 1; s <= 10; ++s) place(s, 64 * (s - 1), 0);
  for (int s = 11; s <= 18; ++s) place(s, 576, 35 * (s - 10));
  for (int s = 19; s <= 28; ++s) place(s, 576 - 64 * (s - 19), 315);
  for (int s = 29; s <= 36; ++s) place(s, 0, 280 - 35 * (s - 29));
  for (int s = 37; s <= 44; ++s) place(s, 64 + 64 * (s - 37), 35);
  for (int s = 45; s <= 51; ++s) place(s, 512, 70 + 35 * (s - 45));
  for (int s = 52; s <= 58; ++s) place(s, 448 - 64 * (s - 52), 280);
  for (int s = 59; s <= 64; ++s) place(s, 64, 245 - 35 * (s - 59));
}

void DrawFrame() {
  // The coordinates below count from the screen's corner, so the viewport must be the whole screen
  // first.
  SetViewPort(0, 0, 639, 349, true);
  SetLineStyle(SolidLn, 0, ThickWidth);
  SetTextJustify(CenterText, CenterText);
  SetTextStyle(TriplexFont, 0, 3);

  Rectangle(132, 71, 316, 170);
  Line(137, 100, 311, 100);
  Rectangle(321, 71, 505, 170);
  Line(326, 100, 500, 100);
  Rectangle(132, 175, 192, 275);
  Line(137, 205, 187, 205);
  Line(152, 205, 152, 275);
  Line(172, 205, 172, 275);
  for (int d = 1; d <= 2; ++d) Rectangle(diceBoxX, diceBoxY[d], diceBoxX + 53, diceBoxY[d] + 47);
  Rectangle(260, 175, 380, 275);
  Line(265, 205, 375, 205);
  Rectangle(385, 175, 505, 275);
  Line(390, 205, 500, 205);

  OutTextXY(200, 82, "Game :");
  OutTextXY(390, 82, "Round :");
  OutTextXY(162, 186, "Jail");
  OutTextXY(320, 186, "Lucky Dip");
  SetTextStyle(GothicFont, 0, 3);
  OutTextXY(445, 186, "Title Deed");

  // Back to plain text placed by its top left corner; otherwise later text would be centred on its
  // coordinates in the heading font.
  SetTextStyle(DefaultFont, 0, 1);
  SetTextJustify(LeftText, TopText);
}

void ShutDown() {
  exitHandler = previousExitHandler;
  CloseGraph();
}
