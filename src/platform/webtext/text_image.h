#pragma once
// The 80 x 25 text screen as an RGBA image of 640 x 400 pixels (8 x 16 glyphs of the PC's text font in the
// 16 EGA colours), as a canvas's ImageData holds it.

#include <cstdint>
#include <span>

#include "platform/webtext/text_font.h"
#include "screen/text/text_screen.h"

constexpr int kTextImageWidth = kTextColumns * kTextGlyphWidth;  // 640
constexpr int kTextImageHeight = kTextRows * kTextGlyphHeight;   // 400
constexpr std::size_t kTextImageBytes = std::size_t{kTextImageWidth} * kTextImageHeight * 4;

// The pixel rows of a cell that the cursor's underline covers, as on the VGA. The host shows the
// cursor over the image, as the VGA did over its text.
constexpr int kCursorFirstRow = 13;
constexpr int kCursorLastRow = 14;

// Draws every cell into an image of kTextImageBytes.
void DrawTextImage(const TextScreenState& screen, std::span<std::uint8_t> image);

// The colour of the cursor's underline: the text colour of the cell it stands on, as 0xRRGGBB.
std::uint32_t CursorColour(const TextScreenState& screen);
