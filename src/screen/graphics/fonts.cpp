// Interim: measures text in 8 x 8 cells and draws no glyphs, until the generated fonts are in.
#include "screen/graphics/fonts.h"

TextBox MeasureText(int /*font*/, int size, std::string_view text) {
  return {static_cast<int>(text.size()) * 8 * size, 8 * size};
}

void DrawFontText(int, int, int, int, std::string_view, PlotFunction, void*) {}
