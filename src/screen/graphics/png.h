#pragma once
// The screen as a PNG image: 640 x 350, the palette's colours, a pHYs chunk giving the 4:3 pixel aspect.

#include <string>

#include "screen/graphics/framebuffer.h"

// Returns false when the file cannot be written (nothing is left behind then).
bool WriteScreenPng(const Framebuffer& screen, const std::string& path);
