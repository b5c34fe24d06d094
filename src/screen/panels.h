#pragma once
// The six panels of the screen and the drawing of the board, status lines and marks.

#include <cstdint>
#include <string_view>

// 1 whole screen, 2 player status lines, 3 messages, 4 jail column, 5 lucky dip, 6 title deed.
void SelectPanel(std::uint8_t panel);
struct PanelRect {
  int x1, y1, x2, y2;
};
// A panel's screen rectangle, 1 to 6.
PanelRect PanelArea(std::uint8_t panel);
void ClearPanel();

void DrawBoard();
void DrawPlayerLine(std::uint8_t textColour, std::uint8_t barColour);
// Panel 2: a pointer right of the player's status line while it is that player's turn (DrawPlayerLine in
// white draws it, in yellow erases it), so that whose turn it is shows plainly; no text is drawn.
void MarkTurn(std::uint8_t player, bool turn);
void DrawPlayerMark(std::uint8_t colour);
void DrawSquareBuildings(std::uint8_t square);
void DrawPublicMark(std::uint8_t square, std::uint8_t colour);

// The one-character text whose code is the given byte (a player's mark, a pip, a token).
inline std::string_view MarkText(const std::uint8_t& code) {
  return {reinterpret_cast<const char*>(&code), 1};
}
