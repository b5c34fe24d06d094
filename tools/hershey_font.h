#pragma once
// Glyphs of the Hershey stroked fonts (.jhf files), as font_gen reads and writes them.

#include <algorithm>
#include <fstream>
#include <ostream>
#include <stdexcept>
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

// A glyph whose bounds do not hold its strokes (triplex 'J' comes with zero width) is given the
// strokes' extent and a margin of 2 units each side.
inline void WidenToInk(HersheyGlyph& glyph) {
  constexpr int kMargin = 2;
  int low = glyph.left, high = glyph.right;
  for (const Stroke& stroke : glyph.strokes) {
    for (const StrokeVertex& v : stroke) {
      low = std::min(low, v.x);
      high = std::max(high, v.x);
    }
  }
  if (low < glyph.left || high > glyph.right) {
    glyph.left = low - kMargin;
    glyph.right = high + kMargin;
  }
}

// The glyphs of a .jhf file in file order, ASCII 32 first. Per glyph the file holds a 5-column number, a
// 3-column vertex count, then that many pairs of characters offset by 'R': the left and right bounds
// first, " R" lifting the pen. A glyph longer than a line continues on the following lines.
inline std::vector<HersheyGlyph> ReadJhf(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot open font file " + path);
  std::vector<HersheyGlyph> glyphs;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.find_first_not_of(' ') == std::string::npos) continue;
    if (line.size() < 10) throw std::runtime_error(path + ": short glyph line \"" + line + "\"");
    const int vertices = std::stoi(line.substr(5, 3));
    std::string body = line.substr(8);
    while (body.size() < static_cast<std::size_t>(2 * vertices) && std::getline(in, line)) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      body += line;
    }
    if (vertices < 1 || body.size() < static_cast<std::size_t>(2 * vertices)) {
      throw std::runtime_error(path + ": glyph " + line.substr(0, 5) +
                               " has fewer coordinates than its count");
    }
    HersheyGlyph glyph;
    glyph.left = body[0] - 'R';
    glyph.right = body[1] - 'R';
    bool penUp = true;
    for (int v = 1; v < vertices; ++v) {
      const char x = body[static_cast<std::size_t>(2 * v)], y = body[static_cast<std::size_t>(2 * v + 1)];
      if (x == ' ' && y == 'R') {
        penUp = true;
        continue;
      }
      if (penUp) glyph.strokes.emplace_back();
      penUp = false;
      glyph.strokes.back().push_back({x - 'R', y - 'R'});
    }
    WidenToInk(glyph);
    glyphs.push_back(std::move(glyph));
  }
  return glyphs;
}

// Writes a font of glyphs for codes 0 to glyphs.size() - 1 as the C++ definition of kNAMEStrokes.
inline void WriteStrokeFont(std::ostream& out, const std::string& name,
                            const std::vector<HersheyGlyph>& glyphs) {
  constexpr int kPenUpMark = -128;
  std::vector<std::size_t> counts;
  out << "\nnamespace {\nconstexpr StrokePoint k" << name << "Points[] = {\n";
  std::size_t total = 0;
  for (const HersheyGlyph& glyph : glyphs) {
    std::size_t count = 0;
    for (const Stroke& stroke : glyph.strokes) {
      if (count > 0) {
        out << "{" << kPenUpMark << ", 0},";
        ++count;
      }
      for (const StrokeVertex& v : stroke) {
        if (v.x <= kPenUpMark || v.x > 127 || v.y <= kPenUpMark || v.y > 127) {
          throw std::runtime_error(name + ": a point lies outside the range of the font's units");
        }
        out << "{" << v.x << ", " << v.y << "},";
      }
      count += stroke.size();
    }
    if (count > 0) out << "\n";
    counts.push_back(count);
    total += count;
  }
  if (total == 0) out << "{0, 0}";
  if (total > 0xFFFF) throw std::runtime_error(name + " has more points than a glyph's index holds");
  out << "};\n}  // namespace\n\nconst StrokeFont k" << name << "Strokes = {{{\n";
  std::size_t first = 0;
  for (std::size_t code = 0; code < glyphs.size(); ++code) {
    out << "    {" << glyphs[code].left << ", " << glyphs[code].right << ", " << first << ", " << counts[code]
        << "},\n";
    first += counts[code];
  }
  out << "}},\n    k" << name << "Points};\n";
}
