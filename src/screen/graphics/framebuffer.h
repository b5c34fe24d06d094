#pragma once
// The screen as the hosts see it: colour indices, the background colour and a change counter.

#include <array>
#include <cstdint>

#include "screen/graphics/graph.h"

struct Framebuffer {
  std::array<std::uint8_t, kScreenWidth * kScreenHeight> pixels{};
  int backgroundColor = 0;    // what index 0 shows
  std::uint64_t changes = 0;  // grows with every drawing operation that may have changed the screen
};

const Framebuffer& Screen();

// The standard 16-colour EGA palette as 0xRRGGBB.
constexpr std::array<std::uint32_t, 16> kEgaPalette = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};

// The colour a pixel shows.
inline std::uint32_t ShownColor(const Framebuffer& screen, std::uint8_t index) {
  return kEgaPalette[index == 0 ? screen.backgroundColor & 15 : index & 15];
}
