/*
 * Turns the text screen into UTF-8 lines, one per row, with trailing blanks cut.
 */
#include "platform/webtext/screen_text.h"

#include "data/cp437.h"

namespace {

// Three bytes suffice for characters up to U+FFFF; U+2588 becomes E2 96 88.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace

std::string ScreenText(const TextScreenState& screen) {
  std::string text;
  for (int y = 1; y <= kTextRows; ++y) {
    std::string row;
    // Columns count from 1, so an end of 0 means a blank row, which still yields its newline.
    int end = kTextColumns;
    while (end > 0 && (screen.At(end, y).glyph == ' ' || screen.At(end, y).glyph == 0)) --end;
    for (int x = 1; x <= end; ++x) {
      const std::uint8_t glyph = screen.At(x, y).glyph;
      AppendUtf8(row, glyph == 0 ? U' ' : kCp437ToUnicode[glyph]);
    }
    text += row + "\n";
  }
  return text;
}
