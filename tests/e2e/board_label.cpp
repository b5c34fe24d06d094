// The pixels of a square's name on the board of a new game, as the native game draws them from the
// STREETS.DAT in the current directory, for the browser test to compare with the page's canvas:
//   board_label SQUARE
// prints "X Y WIDTH HEIGHT" and the label area's colours as RRGGBB, row by row, on one line.
#include <cstdio>
#include <string>

#include "data/game_state.h"
#include "data/halt.h"
#include "native_new_game.h"
#include "screen/graphics/framebuffer.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: board_label SQUARE (1 to 16)\n");
    return 2;
  }
  const int square = std::stoi(argv[1]);
  HeadlessHost host;
  try {
    StartNativeNewGame(host);
  } catch (const ProgramHalt& halt) {
    std::fprintf(stderr, "%s\n", halt.report.c_str());
    return 1;
  }
  // Inside the square's frame, above the players' marks.
  const int left = gs.squareX[square] + 1, top = gs.squareY[square] + 1, width = 61, height = 20;
  std::printf("%d %d %d %d ", left, top, width, height);
  for (int y = top; y < top + height; ++y) {
    for (int x = left; x < left + width; ++x) {
      std::printf("%06X",
                  ShownColor(Screen(), Screen().pixels[static_cast<std::size_t>(y * kScreenWidth + x)]));
    }
  }
  std::printf("\n");
  return 0;
}
