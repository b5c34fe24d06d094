/*
 * Converts the screen row by row, counting columns and rows from 1.
 */
#include "platform/webtext/screen_text.h"

#include "data/cp437.h"

std::string ScreenText(const TextScreenState& screen) {
  std::string text;
  for (int y = 1; y <= kTextRows; ++y) {
    std::string glyphs;
    // Trailing spaces and zero glyphs are dropped; a blank row reaches 0 and adds only its
    // newline.
    int end = kTextColumns;
    while (end > 0 && (screen.At(end, y).glyph == ' ' || screen.At(end, y).glyph == 0)) --end;
    for (int x = 1; x <= end; ++x) glyphs += static_cast<char>(screen.At(x, y).glyph);
    text += Cp437ToUtf8(glyphs) + "\n";
  }
  return text;
}
