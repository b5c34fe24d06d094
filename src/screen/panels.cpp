/*
 * Draws the board, the player status lines and the marks on the squares from the state in gs.
 * Coordinates are relative to the viewport in force, so the right panel must be selected first:
 * marks on squares use the same coordinates as DrawBoard, which selects panel 1. Colour, fill and
 * text style persist between calls, so a function that changes them affects what is drawn next.
 */
#include "screen/panels.h"

#include <array>
#include <cstdlib>
#include <string>

#include "data/board_size.h"
#include "data/game_state.h"
#include "screen/graphics/graph.h"

namespace {

// Indexed by panel number; entry 0 is a filler that neither SelectPanel nor PanelArea uses.
constexpr std::array<PanelRect, 7> kPanels = {{{0, 0, 0, 0},
                                               {0, 0, 639, 349},
                                               {160, 105, 313, 168},
                                               {327, 106, 500, 165},
                                               {154, 207, 170, 273},
                                               {264, 210, 376, 273},
                                               {390, 210, 503, 273}}};

// Right-aligned in a field of the given width, as a Pascal Str(value:width) gives it.
std::string FieldText(long long value, std::size_t width) {
  std::string text = std::to_string(value);
  // A longer value keeps all its digits: at width 8, 1500 gets four leading spaces, while nine
  // digits stay nine.
  if (text.size() < width) text.insert(0, width - text.size(), ' ');
  return text;
}

constexpr std::uint8_t kTurnColour = 15;

}  // namespace

void SelectPanel(std::uint8_t panel) {
  // A number outside 1 to 6 leaves the former viewport in force.
  if (panel < 1 || panel > 6) return;
  const PanelRect& r = kPanels[panel];
  SetViewPort(r.x1, r.y1, r.x2, r.y2, true);
}

PanelRect PanelArea(std::uint8_t panel) {
  return kPanels[panel < 1 || panel > 6 ? 1 : panel];
}

void ClearPanel() {
  ClearViewPort();
  // The text row counts from the viewport's top, so the next WriteLine starts there again.
  gs.textLineY = 0;
}

void DrawBoard() {
  SelectPanel(1);
  SetFillStyle(SolidFill, 1);
  SetTextStyle(SmallFont, 0, 4);
  for (int s = 1; s <= gs.squareCount; ++s) {
    if (gs.capitalised[s] != 0) continue;
    const int x = gs.squareX[s], y = gs.squareY[s];
    Rectangle(x, y, x + kSquareWidth, y + kSquareHeight);
    // Inset by one pixel on each side, so that the fill leaves the outline standing.
    Bar(x + 1, y + 1, x + kSquareWidth - 1, y + kSquareHeight - 1);
    OutTextXY(x + 2, y, gs.streetName[s].str().substr(0, 10));
  }
  SetTextStyle(DefaultFont, 0, 1);
}

void DrawPlayerLine(std::uint8_t textColour, std::uint8_t barColour) {
  const int p = gs.currentPlayer;
  const int top = 10 * (p - 1);
  SetFillStyle(SolidFill, barColour);
  SetColor(textColour);
  Bar(1, top, 64, top + 9);
  OutTextXY(1, top + 1, gs.playerName[p].str());
  OutTextXY(72, top + 1, "$");
  // The amount is written without its sign, so the bar's colour alone tells a debt: -250 shows as
  // 250 on colour 4.
  SetFillStyle(SolidFill, gs.cash[p] >= 0 ? 2 : 4);
  Bar(80, top, 142, top + 7);
  const long long amount = std::llabs(static_cast<long long>(gs.cash[p]));
  OutTextXY(80, top, FieldText(amount, 8).substr(0, 12));
  // A text colour other than kTurnColour erases the pointer.
  MarkTurn(static_cast<std::uint8_t>(p), textColour == kTurnColour);
  SetFillStyle(SolidFill, 1);
  SetColor(14);
}

void MarkTurn(std::uint8_t player, bool turn) {
  const int top = 10 * (player - 1);
  SetFillStyle(SolidFill, 0);
  Bar(145, top, 153, top + 9);
  if (turn) {
    SetFillStyle(SolidFill, kTurnColour);
    // Four bars, each two pixels wide, grow from 1 to 7 pixels high, so the tip points left at the
    // status line.
    for (int column = 0; column < 4; ++column) {
      Bar(145 + 2 * column, top + 4 - column, 146 + 2 * column, top + 4 + column);
    }
  }
  SetFillStyle(SolidFill, 1);
}

void DrawPlayerMark(std::uint8_t colour) {
  SetColor(colour);
  const std::uint8_t p = gs.currentPlayer;
  const int s = gs.currentSquare;
  // Players stand 10 pixels apart, so that their marks do not overlap: player 3 is drawn 22 pixels
  // in from the square's left.
  OutTextXY(gs.squareX[s] + 10 * (p - 1) + 2, gs.squareY[s] + 23, MarkText(p));
}

void DrawSquareBuildings(std::uint8_t square) {
  const int x = gs.squareX[square], y = gs.squareY[square];
  SetFillStyle(SolidFill, 1);
  // This viewport stays in force on return, so a panel must be selected before drawing elsewhere.
  // It also cuts the taller Bar below to the strip.
  SetViewPort(x + 1, y + 10, x + 60, y + 20, true);
  Bar(1, 1, 48, 34);
  OutTextXY(1, 1, MarkText(gs.owner[square]));
  if (gs.hotels[square] > 0) {
    OutTextXY(15, 1, "H:" + std::to_string(gs.hotels[square]).substr(0, 2));
  } else if (gs.flats[square] >= 1 && gs.flats[square] <= 9) {
    OutTextXY(15, 1, "F:" + std::to_string(gs.flats[square]).substr(0, 2));
  }
}

void DrawPublicMark(std::uint8_t square, std::uint8_t colour) {
  static constexpr std::uint8_t kTokenGlyph = 10;
  SetColor(colour);
  OutTextXY(gs.squareX[square] + 52, gs.squareY[square] + 11, MarkText(kTokenGlyph));
}
