#pragma once
// The window's icon: the picture of the menu's icons, made at build time from the game's screen by
// tools/icon_gen.cpp (--cpp), which writes these definitions.

#include <cstdint>

extern const int kWindowIconSize;
extern const std::uint32_t kWindowIconPixels[];  // kWindowIconSize squared, 0xRRGGBB, row by row
