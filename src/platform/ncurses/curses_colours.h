#pragma once
// The PC's 16 text colours on a curses terminal.

#include <cstdint>

struct CursesColours {
  short foreground;
  short background;
  bool bold;  // the bright half of the colours where the terminal has only eight
};

// `colours`: text colour 0..15 in the low nibble, background 0..7 in the high one. With 16 colours or more
// the bright colours are the terminal's own; with fewer they are the plain ones in bold, which most
// terminals show bright (so yellow 14 is yellow, not the brown of colour 6).
CursesColours CursesColoursOf(std::uint8_t colours, int terminalColours);
