// Measuring and drawing text in the four fonts. The 8 x 8 font draws each glyph pixel as a size x size
// block; the stroked fonts draw 1-pixel strokes, their font units scaled by the size.

#include "screen/graphics/fonts.h"

#include <cmath>
#include <cstdlib>

#include "screen/graphics/fonts_data.h"
#include "screen/graphics/graph.h"

namespace {

constexpr int kCell = 8;

// Font units of a stroked font: capitals run from y = -12 to the baseline at 9.
constexpr int kCapTop = -12;
constexpr int kCapHeight = 21;

// Pixels per font unit at size 1, across and down. Small at size 4 keeps a ten-character street name
// within 60 pixels and, below two free rows, its capitals and descenders within the 10 rows above a
// square's buildings strip; triplex and gothic at size 3 keep the frame's labels within 110 pixels and the
// 26 rows between a box's top line and its divider.
struct StrokeScale {
  double x;
  double y;
};

struct StrokeStyle {
  const StrokeFont* font;
  StrokeScale scale;
  int leadingUnits;  // font units above the capitals kept free by text placed by its top
};

const StrokeStyle* StrokeStyleOf(int font) {
  static const StrokeStyle triplex{&kTriplexStrokes, {0.2, 0.2}, 6};
  static const StrokeStyle small{&kSmallStrokes, {0.075, 1.0 / 15}, 7};
  static const StrokeStyle gothic{&kGothicStrokes, {0.2, 0.2}, 6};
  switch (font) {
    case TriplexFont:
      return &triplex;
    case SmallFont:
      return &small;
    case GothicFont:
      return &gothic;
    default:
      return nullptr;
  }
}

int Scaled(int units, double pixelsPerUnit) {
  return static_cast<int>(std::floor(units * pixelsPerUnit + 0.5));
}

const StrokeGlyph& GlyphOf(const StrokeFont& font, char c) {
  return font.glyphs[static_cast<unsigned char>(c)];
}

int AdvanceUnits(const StrokeFont& font, std::string_view text) {
  int units = 0;
  for (const char c : text) {
    const StrokeGlyph& glyph = GlyphOf(font, c);
    units += glyph.right - glyph.left;
  }
  return units;
}

// A 1-pixel line, both end points included.
void StrokeLine(int x1, int y1, int x2, int y2, PlotFunction plot, void* context) {
  const int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
  const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
  int error = dx + dy;
  for (;;) {
    plot(context, x1, y1);
    if (x1 == x2 && y1 == y2) return;
    const int twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      x1 += sx;
    }
    if (twice <= dx) {
      error += dx;
      y1 += sy;
    }
  }
}

void DrawStrokes(const StrokeStyle& style, int size, int x, int y, std::string_view text, PlotFunction plot,
                 void* context) {
  const double sx = style.scale.x * size, sy = style.scale.y * size;
  int penUnits = 0;
  for (const char c : text) {
    const StrokeGlyph& glyph = GlyphOf(*style.font, c);
    bool penDown = false;
    int lastX = 0, lastY = 0;
    for (std::size_t i = glyph.first; i < glyph.first + glyph.count; ++i) {
      const StrokePoint& point = style.font->points[i];
      if (point.x == kPenUp) {
        penDown = false;
        continue;
      }
      const int px = x + Scaled(penUnits + point.x - glyph.left, sx);
      const int py = y + Scaled(point.y - kCapTop, sy);
      StrokeLine(penDown ? lastX : px, penDown ? lastY : py, px, py, plot, context);
      penDown = true;
      lastX = px;
      lastY = py;
    }
    penUnits += glyph.right - glyph.left;
  }
}

void DrawBitmap(int size, int x, int y, std::string_view text, PlotFunction plot, void* context) {
  for (const char c : text) {
    const auto& glyph = kBitmapGlyphs[static_cast<unsigned char>(c)];
    for (int row = 0; row < kCell; ++row) {
      const unsigned bits = glyph[static_cast<std::size_t>(row)];
      for (int column = 0; column < kCell; ++column) {
        if ((bits & (0x80u >> column)) == 0) continue;
        for (int dy = 0; dy < size; ++dy) {
          for (int dx = 0; dx < size; ++dx) plot(context, x + column * size + dx, y + row * size + dy);
        }
      }
    }
    x += kCell * size;
  }
}

}  // namespace

TextBox MeasureText(int font, int size, std::string_view text) {
  if (const StrokeStyle* style = StrokeStyleOf(font)) {
    return {Scaled(AdvanceUnits(*style->font, text), style->scale.x * size),
            Scaled(kCapHeight, style->scale.y * size), Scaled(style->leadingUnits, style->scale.y * size)};
  }
  return {static_cast<int>(text.size()) * kCell * size, kCell * size, 0};
}

void DrawFontText(int font, int size, int x, int y, std::string_view text, PlotFunction plot, void* context) {
  if (const StrokeStyle* style = StrokeStyleOf(font)) {
    DrawStrokes(*style, size, x, y, text, plot, context);
  } else {
    DrawBitmap(size, x, y, text, plot, context);
  }
}
