// The software rasteriser behind the BGI operations: drawing state, viewport clipping, thick lines, bars
// and text.

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>

#include "screen/graphics/fonts.h"
#include "screen/graphics/fonts_data.h"
#include "screen/graphics/framebuffer.h"
#include "screen/graphics/graph.h"
#include "screen/graphics/host.h"

namespace {

constexpr int kNormalWidth = 1;

struct DrawingState {
  int viewLeft = 0, viewTop = 0, viewRight = kScreenWidth - 1, viewBottom = kScreenHeight - 1;
  bool clip = true;
  int color = 15;
  int fillColor = 15;
  int lineThickness = kNormalWidth;
  int font = DefaultFont;
  int textSize = 1;
  int justifyHorizontal = LeftText;
  int justifyVertical = TopText;
};

Framebuffer screen;
DrawingState state;
int graphResult = grOk;
std::string graphError;
std::vector<DrawnText>* textLog = nullptr;
DrawingWatcher* watcher = nullptr;

// Sets one pixel given in viewport coordinates, if it lies inside the clip.
inline void Plot(int x, int y, int color) {
  x += state.viewLeft;
  y += state.viewTop;
  if (state.clip) {
    if (x < state.viewLeft || x > state.viewRight || y < state.viewTop || y > state.viewBottom) return;
  }
  if (x < 0 || x >= kScreenWidth || y < 0 || y >= kScreenHeight) return;
  screen.pixels[static_cast<std::size_t>(y * kScreenWidth + x)] = static_cast<std::uint8_t>(color & 15);
}

// One row of a fill in stores of a fixed size, the last one overlapping: most fills are short (a die's face
// is 47 pixels wide), where a fill of any length compiles to a string instruction that is slow to start.
void FillRow(std::uint8_t* row, std::size_t width, int color) {
  const auto c = static_cast<std::uint8_t>(color);
  if (width >= 32) {
    for (std::size_t i = 0; i + 32 < width; i += 32) std::memset(row + i, c, 32);
    std::memset(row + width - 32, c, 32);
  } else if (width >= 8) {
    for (std::size_t i = 0; i + 8 < width; i += 8) std::memset(row + i, c, 8);
    std::memset(row + width - 8, c, 8);
  } else {
    for (std::size_t i = 0; i < width; ++i) row[i] = c;
  }
}

// The rectangle that drawing reaches, in absolute coordinates: the viewport when clipping, cut to the screen.
struct Clip {
  int left, top, right, bottom;
};

Clip CurrentClip() {
  Clip clip{0, 0, kScreenWidth - 1, kScreenHeight - 1};
  if (state.clip) {
    clip = {std::max(clip.left, state.viewLeft), std::max(clip.top, state.viewTop),
            std::min(clip.right, state.viewRight), std::min(clip.bottom, state.viewBottom)};
  }
  return clip;
}

// Fills an absolute rectangle, cut to the clip and the screen.
void FillAbsolute(int x1, int y1, int x2, int y2, int color) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  const Clip clip = CurrentClip();
  const int left = std::max(x1, clip.left), top = std::max(y1, clip.top);
  const int right = std::min(x2, clip.right), bottom = std::min(y2, clip.bottom);
  if (left > right || top > bottom) return;
  if (watcher != nullptr) watcher->Filled(left, top, right, bottom, color & 15);
  const auto width = static_cast<std::size_t>(right - left + 1);
  for (int y = top; y <= bottom; ++y)
    FillRow(screen.pixels.data() + y * kScreenWidth + left, width, color & 15);
  ++screen.changes;
}

void PlotText(void* /*context*/, int x, int y) {
  Plot(x, y, state.color);
}

// The 8 x 8 font straight into the framebuffer, each glyph pixel a size x size block, the clip worked out
// once: the same pixels as plotting them one by one, in a fraction of the time.
void DrawBitmapText(int x, int y, std::string_view text, int size) {
  constexpr int kCell = 8;
  const Clip clip = CurrentClip();
  const auto color = static_cast<std::uint8_t>(state.color & 15);
  x += state.viewLeft;
  y += state.viewTop;
  for (const char c : text) {
    if (x > clip.right) break;
    const auto& glyph = kBitmapGlyphs[static_cast<unsigned char>(c)];
    const bool inside = size == 1 && x >= clip.left && x + kCell - 1 <= clip.right && y >= clip.top &&
                        y + kCell - 1 <= clip.bottom;
    if (inside) {
      for (int row = 0; row < kCell; ++row) {
        std::uint8_t* line = screen.pixels.data() + (y + row) * kScreenWidth + x;
        for (unsigned bits = glyph[static_cast<std::size_t>(row)]; bits != 0; bits &= bits - 1) {
          line[kCell - 1 - std::countr_zero(bits)] = color;
        }
      }
    } else if (x + kCell * size - 1 >= clip.left) {
      for (int row = 0; row < kCell; ++row) {
        const unsigned bits = glyph[static_cast<std::size_t>(row)];
        if (bits == 0) continue;
        for (int dy = 0; dy < size; ++dy) {
          const int py = y + row * size + dy;
          if (py < clip.top || py > clip.bottom) continue;
          std::uint8_t* line = screen.pixels.data() + py * kScreenWidth;
          for (int column = 0; column < kCell; ++column) {
            if ((bits & (0x80u >> column)) == 0) continue;
            for (int dx = 0; dx < size; ++dx) {
              const int px = x + column * size + dx;
              if (px >= clip.left && px <= clip.right) line[px] = color;
            }
          }
        }
      }
    }
    x += kCell * size;
  }
}

}  // namespace

const Framebuffer& Screen() {
  return screen;
}

void InitGraph(int /*driver*/, int /*mode*/, std::string_view /*driverPath*/) {
  screen = Framebuffer{};
  state = DrawingState{};
  graphError.clear();
  graphResult = CurrentHost().OpenGraphics(graphError) ? grOk : grNotDetected;
}

int GraphResult() {
  const int result = graphResult;
  graphResult = grOk;
  return result;
}

std::string GraphErrorMsg(int code) {
  if (code == grOk) return "No error";
  std::string message = "Graphics hardware not detected";
  if (!graphError.empty()) message += " (" + graphError + ")";
  return message;
}

void CloseGraph() {
  CurrentHost().CloseGraphics();
}

void SetViewPort(int x1, int y1, int x2, int y2, bool clip) {
  if (x1 < 0 || y1 < 0 || x2 >= kScreenWidth || y2 >= kScreenHeight || x1 > x2 || y1 > y2) return;
  state.viewLeft = x1;
  state.viewTop = y1;
  state.viewRight = x2;
  state.viewBottom = y2;
  state.clip = clip;
}

void ClearViewPort() {
  const bool clip = state.clip;
  state.clip = true;
  FillAbsolute(state.viewLeft, state.viewTop, state.viewRight, state.viewBottom, 0);
  state.clip = clip;
}

void SetBkColor(int color) {
  screen.backgroundColor = color & 15;
  ++screen.changes;
}

void SetColor(int color) {
  state.color = color & 15;
}

void SetFillStyle(int /*pattern*/, int color) {
  state.fillColor = color & 15;
}

void SetLineStyle(int /*style*/, unsigned /*pattern*/, int thickness) {
  if (thickness != kNormalWidth && thickness != ThickWidth) return;
  state.lineThickness = thickness;
}

void SetTextStyle(int font, int /*direction*/, int size) {
  if (font != DefaultFont && font != TriplexFont && font != SmallFont && font != GothicFont) return;
  if (size < 1) return;
  state.font = font;
  state.textSize = size;
}

void SetTextJustify(int horizontal, int vertical) {
  if (horizontal < LeftText || horizontal > RightText || vertical < BottomText || vertical > TopText) return;
  state.justifyHorizontal = horizontal;
  state.justifyVertical = vertical;
}

void Line(int x1, int y1, int x2, int y2) {
  // Bresenham; a thick line adds the pixels either side across its major direction.
  const int dx = std::abs(x2 - x1), dy = std::abs(y2 - y1);
  const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
  const bool xMajor = dx >= dy;
  const int half = state.lineThickness / 2;
  int error = dx - dy;
  int x = x1, y = y1;
  for (;;) {
    for (int k = -half; k <= half; ++k) {
      if (xMajor) {
        Plot(x, y + k, state.color);
      } else {
        Plot(x + k, y, state.color);
      }
    }
    if (x == x2 && y == y2) break;
    const int twice = 2 * error;
    if (twice > -dy) {
      error -= dy;
      x += sx;
    }
    if (twice < dx) {
      error += dx;
      y += sy;
    }
  }
  ++screen.changes;
}

void Rectangle(int x1, int y1, int x2, int y2) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  // The top and bottom run on across the thickness of the sides, so that the corners are square.
  const int half = state.lineThickness / 2;
  Line(x1 - half, y1, x2 + half, y1);
  Line(x2, y1, x2, y2);
  Line(x2 + half, y2, x1 - half, y2);
  Line(x1, y2, x1, y1);
}

void Bar(int x1, int y1, int x2, int y2) {
  FillAbsolute(x1 + state.viewLeft, y1 + state.viewTop, x2 + state.viewLeft, y2 + state.viewTop,
               state.fillColor);
}

void OutTextXY(int x, int y, std::string_view text) {
  const TextBox box = MeasureText(state.font, state.textSize, text);
  int left = x, top = y;
  if (state.justifyHorizontal == CenterText) left -= box.width / 2;
  if (state.justifyHorizontal == RightText) left -= box.width;
  if (state.justifyVertical == TopText) top += box.leading;
  if (state.justifyVertical == CenterText) top -= box.height / 2;
  if (state.justifyVertical == BottomText) top -= box.height;
  if (textLog != nullptr || watcher != nullptr) {
    const DrawnText drawn{x + state.viewLeft, y + state.viewTop, state.color,
                          state.font,         state.textSize,    std::string(text)};
    if (watcher != nullptr) watcher->Drew(drawn);
    if (textLog != nullptr) textLog->push_back(drawn);
  }
  if (state.font == DefaultFont) {
    DrawBitmapText(left, top, text, state.textSize);
  } else {
    DrawFontText(state.font, state.textSize, left, top, text, PlotText, nullptr);
  }
  ++screen.changes;
}

void SetTextLog(std::vector<DrawnText>* log) {
  textLog = log;
}

void WatchDrawing(DrawingWatcher* drawingWatcher) {
  watcher = drawingWatcher;
}
