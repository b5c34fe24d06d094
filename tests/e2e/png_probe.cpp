// Checks pixels of a PNG the game wrote: png_probe FILE X,Y=RRGGBB ...
// Prints every pixel that differs; exits 0 when all match, 1 when one differs, 2 on a bad file or argument.
#include <cstdio>
#include <string>

#include "png_read.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s FILE [X,Y=RRGGBB ...]\n", argv[0]);
    return 2;
  }
  PngImage image;
  if (const std::string error = ReadPng(argv[1], image); !error.empty()) {
    std::fprintf(stderr, "%s: %s\n", argv[1], error.c_str());
    return 2;
  }
  int differ = 0;
  for (int i = 2; i < argc; ++i) {
    unsigned x = 0, y = 0, expected = 0;
    char end = 0;
    if (std::sscanf(argv[i], "%u,%u=%x%c", &x, &y, &expected, &end) != 3 || x >= image.width ||
        y >= image.height) {
      std::fprintf(stderr, "bad probe \"%s\" for a %u x %u image\n", argv[i], image.width, image.height);
      return 2;
    }
    const std::uint32_t seen = image.RgbAt(x, y);
    if (seen != expected) {
      std::printf("pixel (%u, %u) is %06X, expected %06X\n", x, y, seen, expected);
      ++differ;
    }
  }
  return differ == 0 ? 0 : 1;
}
