#pragma once
// The 80 x 25 text screen as an RGBA image of 640 x 400 pixels (8 x 16 glyphs of the PC's text font in the
// 16 EGA colours), as a canvas's ImageData holds it.

#include <cstdint>
#include <span>

#include "screen/text/text_screen.h"
#include "screen/webtext/text_font.h"

constexpr int kTextImageWidth = kTextColumns * kTextGlyphWidth;  // 640
constexpr int kTextImageHeight = kTextRows * kTextGlyphHeight;   // 400
constexpr std::size_t kTextImageBytes = std::size_t{kTextImageWidth} * kTextImageHeight * 4;
constexpr std::size_t kTextCellImageBytes = std::size_t{kTextGlyphWidth} * kTextGlyphHeight * 4;

// The pixel rows of a cell that the cursor's underline covers, as on the VGA.
constexpr int kCursorFirstRow = 13;
constexpr int kCursorLastRow = 14;

// Draws every cell, without the cursor, into an image of kTextImageBytes.
void DrawTextImage(const TextScreenState& screen, std::span<std::uint8_t> image);

// Draws the cell under the cursor with the cursor's underline in its text colour into an image of
// kTextCellImageBytes (8 x 16 pixels), which the host shows over the screen's image while the cursor blinks
// on.
void DrawCursorCell(const TextScreenState& screen, std::span<std::uint8_t> cell);
