#include "platform/ncurses/curses_colours.h"

#include <curses.h>

namespace {

// The PC orders its colours blue, green, red; the terminal red, green, blue.
constexpr short kCursesOfPc[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                  COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

}  // namespace

CursesColours CursesColoursOf(std::uint8_t colours, int terminalColours) {
  const int foreground = colours & 0x0F;
  const short background = kCursesOfPc[(colours >> 4) & 0x07];
  const short plain = kCursesOfPc[foreground & 0x07];
  const bool bright = (foreground & 0x08) != 0;
  if (terminalColours >= 16) return {static_cast<short>(bright ? plain + 8 : plain), background, false};
  return {plain, background, bright};
}
