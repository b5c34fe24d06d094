// Makes the programs' icons from the game's own screen: the start-up frame drawn on the headless host with a
// throw of five on the upper die, cropped to that die and scaled, at the screen's 4:3 pixel aspect, to each
// size asked for. Usage: icon_gen OUT_DIR SIZE... writes OUT_DIR/propertygame-SIZE.png for each size.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "data/game_state.h"
#include "flow/startup.h"
#include "platform/headless/headless_host.h"
#include "rules/dice.h"
#include "screen/graphics/framebuffer.h"
#include "screen/graphics/graph.h"
#include "screen/graphics/png.h"

namespace {

// The upper die with its frame (3 pixels thick around the box diceBoxX..+53 by diceBoxY..+47); the rest of
// the screen shows as the board's green around it.
constexpr int kDieLeft = diceBoxX - 1, kDieRight = diceBoxX + 54;
constexpr int kDieTop = diceBoxY[1] - 1, kDieBottom = diceBoxY[1] + 48;
// The icon's square, centred on the die: 72 columns across, and as many rows as show 72 columns tall.
constexpr double kViewWidth = 72;
constexpr double kViewHeight = kViewWidth * kScreenHeight / 480;
constexpr double kViewLeft = (kDieLeft + kDieRight + 1 - kViewWidth) / 2;
constexpr double kViewTop = (kDieTop + kDieBottom + 1 - kViewHeight) / 2;

void DrawDie(HeadlessHost& host) {
  UseHost(&host);
  InitGraphics();
  SetBkColor(2);
  SetColor(14);
  PlaceSquares();
  DrawFrame();
  host.QueueThrow(5, 5);
  ThrowDice(1);
}

// One channel (shift 16, 8 or 0) of the screen under the icon pixel's rectangle, averaged.
double Covered(const Framebuffer& screen, double left, double top, double right, double bottom, int shift) {
  double sum = 0;
  for (int y = static_cast<int>(top); y < bottom; ++y) {
    const double h = std::min(bottom, y + 1.0) - std::max(top, static_cast<double>(y));
    for (int x = static_cast<int>(left); x < right; ++x) {
      const double w = std::min(right, x + 1.0) - std::max(left, static_cast<double>(x));
      const bool onDie = x >= kDieLeft && x <= kDieRight && y >= kDieTop && y <= kDieBottom;
      const std::uint8_t index = onDie ? screen.pixels[static_cast<std::size_t>(y * kScreenWidth + x)] : 0;
      sum += w * h * ((ShownColor(screen, index) >> shift) & 0xFF);
    }
  }
  return sum / ((right - left) * (bottom - top));
}

std::vector<std::uint32_t> Scale(const Framebuffer& screen, int size) {
  std::vector<std::uint32_t> icon(static_cast<std::size_t>(size * size));
  const double across = kViewWidth / size, down = kViewHeight / size;
  for (int j = 0; j < size; ++j) {
    for (int i = 0; i < size; ++i) {
      const double left = kViewLeft + i * across, top = kViewTop + j * down;
      std::uint32_t rgb = 0;
      for (const int shift : {16, 8, 0}) {
        const double value = Covered(screen, left, top, left + across, top + down, shift);
        rgb |= static_cast<std::uint32_t>(std::lround(value)) << shift;
      }
      icon[static_cast<std::size_t>(j * size + i)] = rgb;
    }
  }
  return icon;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "Usage: icon_gen OUT_DIR SIZE...\n");
    return 2;
  }
  HeadlessHost host;
  DrawDie(host);
  for (int a = 2; a < argc; ++a) {
    const int size = std::atoi(argv[a]);
    const std::string path = std::string(argv[1]) + "/propertygame-" + argv[a] + ".png";
    if (size <= 0 || !WriteRgbPng(size, size, Scale(Screen(), size), path)) {
      std::fprintf(stderr, "icon_gen: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
