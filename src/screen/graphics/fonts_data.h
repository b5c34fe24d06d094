#pragma once
// The glyphs of the fonts held in the program, generated at build time from Debian's font packages
// (tools/font_gen.cpp).

#include <array>
#include <cstdint>

// 8 x 8 glyphs of code page 437: one byte a row, top row first, bit 7 the leftmost pixel.
extern const std::array<std::array<std::uint8_t, 8>, 256> kBitmapGlyphs;

// A point of a stroked glyph in font units: x from the glyph's origin, y downwards from the origin, the
// baseline at y = 9 and capitals reaching up to y = -12. A point with x == kPenUp lifts the pen.
struct StrokePoint {
  std::int8_t x;
  std::int8_t y;
};
constexpr std::int8_t kPenUp = -128;

// A glyph spans left..right around its origin; its points are points[first .. first + count - 1].
struct StrokeGlyph {
  std::int8_t left;
  std::int8_t right;
  std::uint16_t first;
  std::uint16_t count;
};

// One glyph for each code of code page 437; a code the font does not draw has no points and a space's
// width.
struct StrokeFont {
  std::array<StrokeGlyph, 256> glyphs;
  const StrokePoint* points;
};

extern const StrokeFont kTriplexStrokes;
extern const StrokeFont kSmallStrokes;
extern const StrokeFont kGothicStrokes;
