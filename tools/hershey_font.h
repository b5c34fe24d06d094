#pragma once
// Glyphs of the Hershey stroked fonts (.jhf files), as font_gen reads and writes them.

#include <ostream>
#include <string>
#include <vector>

struct StrokeVertex {
  int x = 0;
  int y = 0;
};
using Stroke = std::vector<StrokeVertex>;  // one pen-down polyline

// Font units: x from the glyph's origin, y downwards, capitals from y = -12 to the baseline at 9.
struct HersheyGlyph {
  int left = 0;
  int right = 0;
  std::vector<Stroke> strokes;
};

// A glyph whose bounds do not hold its strokes is given the strokes' extent and a margin each side.
void WidenToInk(HersheyGlyph& glyph);

// The glyphs of a .jhf file in file order: ASCII 32 first, then one after another.
std::vector<HersheyGlyph> ReadJhf(const std::string& path);

// Writes a font of glyphs for codes 0 to glyphs.size() - 1 as the C++ definition of kNAMEStrokes.
void WriteStrokeFont(std::ostream& out, const std::string& name, const std::vector<HersheyGlyph>& glyphs);
