#pragma once
// The stroked fonts' glyphs for all 256 codes of code page 437: ASCII as the font's .jhf file has it,
// the letters and currency signs above 127 that a street name can hold composed from the font's own
// strokes (accents placed over the base letter) or taken from a sibling font of the same Hershey family.

#include <string>
#include <vector>

#include "hershey_font.h"

enum class StrokeFamily { kTriplex, kSmall, kGothic };

// Reads the font at `path` and its siblings from the same directory. A code the font does not draw has
// no strokes and a space's width.
std::vector<HersheyGlyph> BuildStrokeCodePage(StrokeFamily family, const std::string& path);
