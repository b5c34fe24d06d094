#pragma once
// The four fonts of the game, held in the program: the 8 x 8 bitmap font of code page 437 and the
// triplex, small and gothic stroked fonts.

#include <string_view>

// Receives each pixel a glyph sets, in the coordinates given to DrawFontText.
using PlotFunction = void (*)(void* context, int x, int y);

struct TextBox {
  int width;    // advance of the whole text
  int height;   // height of the capitals (the 8 x 8 font: of the cell)
  int leading;  // room above the capitals that text placed by its top keeps free
};

TextBox MeasureText(int font, int size, std::string_view text);

// Draws text with its capitals' top left corner (the 8 x 8 font: its cell's) at (x, y).
void DrawFontText(int font, int size, int x, int y, std::string_view text, PlotFunction plot, void* context);
