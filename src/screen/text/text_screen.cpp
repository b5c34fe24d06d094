/*
 * Keeps one text screen for the whole program and carries out writing and line input on it. Output
 * runs from Write through PutGlyph, which calls WriteLn past the right edge, and that scrolls the
 * window at its bottom. Keys come from the host set with UseTextHost, which must happen before the
 * first read.
 */
#include "screen/text/text_screen.h"

#include <algorithm>
#include <stdexcept>

#include "data/key_codes.h"

namespace {

TextScreenState screen;
TextHost* textHost = nullptr;

void ClearRow(int y, int left, int right) {
  for (int x = left; x <= right; ++x) screen.At(x, y) = TextCell{' ', screen.colours};
}

void ScrollWindowUp() {
  // Going from top to bottom reads each row before it is overwritten. A window of one row is just
  // cleared.
  for (int y = screen.windowTop; y < screen.windowBottom; ++y) {
    for (int x = screen.windowLeft; x <= screen.windowRight; ++x) screen.At(x, y) = screen.At(x, y + 1);
  }
  ClearRow(screen.windowBottom, screen.windowLeft, screen.windowRight);
}

void PutGlyph(std::uint8_t glyph) {
  screen.At(screen.cursorX, screen.cursorY) = TextCell{glyph, screen.colours};
  // The wrap comes at once, so a glyph in the window's bottom right cell scrolls it immediately.
  if (++screen.cursorX > screen.windowRight) WriteLn();
}

}  // namespace

void UseTextHost(TextHost* host) {
  textHost = host;
}

const TextScreenState& TextScreen() {
  return screen;
}

void ResetTextScreen() {
  screen = TextScreenState{};
}

void TextBackground(int colour) {
  // Three bits are kept: colour 1 over 0x07 gives 0x17, and so does colour 9.
  screen.colours = static_cast<std::uint8_t>((screen.colours & 0x0F) | ((colour & 0x07) << 4));
}

void TextColor(int colour) {
  screen.colours = static_cast<std::uint8_t>((screen.colours & 0xF0) | (colour & 0x0F));
}

void Window(int left, int top, int right, int bottom) {
  // At checks no bounds, so this test is what keeps the window, and the cursor inside it, within
  // the cells.
  if (left < 1 || top < 1 || right > kTextColumns || bottom > kTextRows || left > right || top > bottom)
    return;
  screen.windowLeft = left;
  screen.windowTop = top;
  screen.windowRight = right;
  screen.windowBottom = bottom;
  screen.cursorX = left;
  screen.cursorY = top;
}

void ClrScr() {
  for (int y = screen.windowTop; y <= screen.windowBottom; ++y)
    ClearRow(y, screen.windowLeft, screen.windowRight);
  screen.cursorX = screen.windowLeft;
  screen.cursorY = screen.windowTop;
}

void GotoXY(int x, int y) {
  const int column = screen.windowLeft + x - 1;
  const int row = screen.windowTop + y - 1;
  if (x < 1 || y < 1 || column > screen.windowRight || row > screen.windowBottom) return;
  screen.cursorX = column;
  screen.cursorY = row;
}

void Write(std::string_view bytes) {
  for (const char c : bytes) PutGlyph(static_cast<std::uint8_t>(c));
}

void Write(int number) {
  Write(std::to_string(number));
}

void WriteLn() {
  screen.cursorX = screen.windowLeft;
  if (screen.cursorY < screen.windowBottom) {
    ++screen.cursorY;
  } else {
    ScrollWindowUp();
  }
}

std::uint8_t ReadKey() {
  if (textHost == nullptr) throw std::logic_error("ReadKey on the text screen with no host in force");
  return textHost->ReadKey(screen);
}

char UpCase(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string ReadLn() {
  std::string line;
  for (;;) {
    const std::uint8_t key = ReadKey();
    if (key == kEnter) break;
    if (key == kExtendedKey) {
      // Left unread, it would pass for the next key: 72 would be taken as H.
      ReadKey();  // the scan code of a key without a character
    } else if (key == kBackspace) {
      // With nothing typed, the cursor must not move back over the prompt.
      if (line.empty()) continue;
      line.pop_back();
      --screen.cursorX;
      screen.At(screen.cursorX, screen.cursorY) = TextCell{' ', screen.colours};
    } else if (key >= ' ' && screen.cursorX < screen.windowRight) {
      line.push_back(static_cast<char>(key));
      PutGlyph(key);
    }
  }
  WriteLn();
  return line;
}
