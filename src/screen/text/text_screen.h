#pragma once
// The 80 x 25 colour text screen: a window, a cursor and colours over a grid of cells, each holding a code
// page 437 byte and its colours. The host in force shows the cells and delivers the keys; it brings the
// screen up to date whenever a key is read.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

constexpr int kTextColumns = 80;
constexpr int kTextRows = 25;

struct TextCell {
  std::uint8_t glyph = ' ';     // code page 437 byte
  std::uint8_t colours = 0x07;  // text colour 0..15 in the low nibble, background 0..7 in the high one
};

// Positions are 1-based columns and rows of the whole screen.
struct TextScreenState {
  std::array<TextCell, kTextColumns * kTextRows> cells{};
  int windowLeft = 1, windowTop = 1, windowRight = kTextColumns, windowBottom = kTextRows;
  int cursorX = 1, cursorY = 1;
  std::uint8_t colours = 0x07;

  const TextCell& At(int x, int y) const {
    return cells[static_cast<std::size_t>((y - 1) * kTextColumns + x - 1)];
  }
  TextCell& At(int x, int y) { return cells[static_cast<std::size_t>((y - 1) * kTextColumns + x - 1)]; }
};

class TextHost {
 public:
  virtual ~TextHost() = default;
  // Shows the screen as it stands, then waits for the next key byte (a key without a character gives 0,
  // then its scan code).
  virtual std::uint8_t ReadKey(const TextScreenState& screen) = 0;
};

// The host in force; the program sets one before it reads a key.
void UseTextHost(TextHost* host);

const TextScreenState& TextScreen();
// Back to the state of a new screen: blank, light grey on black, whole-screen window, cursor home.
void ResetTextScreen();

void TextBackground(int colour);
void TextColor(int colour);
// Sets the window (in whole-screen positions) and homes the cursor; an invalid window is ignored.
void Window(int left, int top, int right, int bottom);
// Clears the window in the current colours and homes the cursor.
void ClrScr();
// Places the cursor relative to the window; a place outside it is ignored.
void GotoXY(int x, int y);

// Each byte is shown as its code page 437 character; the cursor wraps at the window's right edge.
void Write(std::string_view bytes);
void Write(int number);
// Moves to the start of the next window line, scrolling the window up at its bottom.
void WriteLn();

std::uint8_t ReadKey();
char UpCase(char c);
// Reads a line typed with echo until Enter; Backspace takes back the last character. Characters are
// taken while they fit on the window line the input began on.
std::string ReadLn();
