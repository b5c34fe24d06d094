#pragma once
// PNG images: the screen (640 x 350, the palette's colours, a pHYs chunk giving the 4:3 pixel aspect), and
// plain RGB pictures made from it.

#include <cstdint>
#include <string>
#include <vector>

#include "screen/graphics/framebuffer.h"

// Returns false when the file cannot be written (nothing is left behind then).
bool WriteScreenPng(const Framebuffer& screen, const std::string& path);

// Writes width x height pixels of 0xRRGGBB, row by row; returns false when the file cannot be written.
bool WriteRgbPng(int width, int height, const std::vector<std::uint32_t>& rgb, const std::string& path);
