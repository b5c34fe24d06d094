#pragma once
// The 8 x 16 font of the PC's text screen, code page 437, generated at build time from Debian's console
// font (tools/text_font_gen.cpp).

#include <array>
#include <cstdint>

constexpr int kTextGlyphWidth = 8;
constexpr int kTextGlyphHeight = 16;

// One byte a row, top row first, bit 7 the leftmost pixel.
extern const std::array<std::array<std::uint8_t, kTextGlyphHeight>, 256> kTextGlyphs;
