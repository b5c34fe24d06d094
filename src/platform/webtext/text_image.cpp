/*
 * Turns the text screen's cells into RGBA pixels: each bit of a cell's glyph picks either its text
 * colour or its background colour. The cells tile the image without gaps, so a full draw
 * overwrites every pixel and nothing has to be cleared first.
 */
#include "platform/webtext/text_image.h"

#include "screen/graphics/framebuffer.h"

namespace {

void PutPixel(std::span<std::uint8_t> image, std::size_t at, std::uint32_t rgb) {
  image[at] = static_cast<std::uint8_t>(rgb >> 16);
  image[at + 1] = static_cast<std::uint8_t>(rgb >> 8);
  image[at + 2] = static_cast<std::uint8_t>(rgb);
  image[at + 3] = 0xFF;
}

// Draws a cell with its top-left pixel at `origin` of the screen's image.
void DrawCell(const TextCell& cell, std::span<std::uint8_t> image, std::size_t origin) {
  const std::uint32_t ink = kEgaPalette[cell.colours & 0x0F];
  // Three bits, so the background is one of the first eight colours and bit 7 has no effect: 0x1E
  // draws colour 14 on colour 1.
  const std::uint32_t paper = kEgaPalette[(cell.colours >> 4) & 0x07];
  const auto& glyph = kTextGlyphs[cell.glyph];
  for (int row = 0; row < kTextGlyphHeight; ++row) {
    for (int column = 0; column < kTextGlyphWidth; ++column) {
      const bool set = ((glyph[row] >> (7 - column)) & 1) != 0;
      // The origin counts pixels, and the factor 4 makes it a byte offset: the cell at column 2 of
      // row 1 starts at pixel 8, byte 32.
      PutPixel(image, (origin + row * kTextImageWidth + column) * 4, set ? ink : paper);
    }
  }
}

}  // namespace

void DrawTextImage(const TextScreenState& screen, std::span<std::uint8_t> image) {
  for (int y = 1; y <= kTextRows; ++y) {
    for (int x = 1; x <= kTextColumns; ++x) {
      const auto origin =
          static_cast<std::size_t>((y - 1) * kTextGlyphHeight * kTextImageWidth + (x - 1) * kTextGlyphWidth);
      DrawCell(screen.At(x, y), image, origin);
    }
  }
}

std::uint32_t CursorColour(const TextScreenState& screen) {
  return kEgaPalette[screen.At(screen.cursorX, screen.cursorY).colours & 0x0F];
}
