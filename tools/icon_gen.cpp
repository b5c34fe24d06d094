// Makes the programs' icons from the game's own screen: the start-up frame drawn on the headless host with a
// throw of five on the upper die, cropped to that die and scaled, at the screen's 4:3 pixel aspect, to each
// size asked for. Usage: icon_gen OUT_DIR SIZE... writes OUT_DIR/propertygame-SIZE.png for each size;
// icon_gen --cpp OUT.cpp SIZE writes the picture as the C++ source of the window's icon (window_icon.h).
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
#include "platform/headless/scripted_random.h"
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
  ScriptedRandom random;
  random.QueueThrow(5, 5);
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

// The pixels as the definitions that src/platform/sdl/window_icon.h declares.
bool WriteIconSource(const std::string& path, int size, const std::vector<std::uint32_t>& icon) {
  std::FILE* out = std::fopen(path.c_str(), "w");
  if (out == nullptr) return false;
  std::fprintf(out,
               "// Made by tools/icon_gen.cpp from the game's screen.\n"
               "#include \"platform/sdl/window_icon.h\"\n\n"
               "const int kWindowIconSize = %d;\n"
               "const std::uint32_t kWindowIconPixels[] = {",
               size);
  for (std::size_t i = 0; i < icon.size(); ++i) {
    std::fprintf(out, "%s0x%06X,", i % 8 == 0 ? "\n    " : " ", static_cast<unsigned>(icon[i]));
  }
  std::fprintf(out, "\n};\n");
  return std::fclose(out) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  const bool source = argc == 4 && std::string(argv[1]) == "--cpp";
  if (argc < 3 || (std::string(argv[1]) == "--cpp" && !source)) {
    std::fprintf(stderr, "Usage: icon_gen OUT_DIR SIZE... | icon_gen --cpp OUT.cpp SIZE\n");
    return 2;
  }
  HeadlessHost host;
  DrawDie(host);
  if (source) {
    const int size = std::atoi(argv[3]);
    if (size <= 0 || !WriteIconSource(argv[2], size, Scale(Screen(), size))) {
      std::fprintf(stderr, "icon_gen: cannot write %s\n", argv[2]);
      return 1;
    }
    return 0;
  }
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
