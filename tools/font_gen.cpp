// Generates the C++ source of the fonts held in the game from Debian's font files:
//   font_gen OUT.cpp ALT_8X8 UNICODE_8X8 CP865_8X8 TRIPLEX_JHF SMALL_JHF GOTHIC_JHF
// The 8 x 8 font of code page 437 takes codes 0-127 and the box drawing 176-223 from ALT_8X8 (the IBM PC
// look), every other code through the Unicode table of UNICODE_8X8, and the few characters that font
// lacks from CP865_8X8, whose code page agrees with 437 there. The stroked fonts are Hershey .jhf files
// whose glyphs stand for ASCII 32 to 126 in order.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/cp437.h"
#include "psf_font.h"

namespace {

using Glyph = std::array<std::uint8_t, 8>;
using BitmapFont = PsfFont<8>;

[[noreturn]] void Fail(const std::string& message) {
  throw std::runtime_error(message);
}

std::array<Glyph, 256> BuildCodePage437(const BitmapFont& pcLook, const BitmapFont& unicode,
                                        const BitmapFont& cp865) {
  if (pcLook.glyphs.size() < 256 || cp865.glyphs.size() < 256)
    Fail("an 8 x 8 code page font has under 256 glyphs");
  if (unicode.glyphOf.empty()) Fail("the Unicode 8 x 8 font has no Unicode table");
  std::array<Glyph, 256> result{};
  for (std::size_t code = 1; code < 256; ++code) {
    const char32_t c = kCp437ToUnicode[code];
    if (code < 128 || (code >= 176 && code <= 223)) {
      result[code] = pcLook.glyphs[code];
    } else if (const auto found = unicode.glyphOf.find(c); found != unicode.glyphOf.end()) {
      result[code] = unicode.glyphs[found->second];
    } else if (code != 155 && code != 157 && code != 175) {  // where code page 865 differs from 437
      result[code] = cp865.glyphs[code];
    } else {
      Fail("no glyph for code " + std::to_string(code));
    }
    const bool shouldBeBlank = code == 32 || c == 0x00A0;
    if (BlankGlyph(result[code]) != shouldBeBlank) {
      Fail("code " + std::to_string(code) + (shouldBeBlank ? " should be blank" : " has an empty glyph"));
    }
  }
  return result;
}

struct HersheyGlyph {
  int left = 0;
  int right = 0;
  std::vector<std::pair<int, int>> points;  // pen up as {kPenUpMark, 0}
};
constexpr int kPenUpMark = -128;

// A glyph whose bounds do not hold its strokes (triplex 'J' comes with zero width) is given the
// strokes' extent and a margin of 2 units each side.
void WidenToInk(HersheyGlyph& glyph) {
  constexpr int kMargin = 2;
  int low = glyph.left, high = glyph.right;
  for (const auto& [x, y] : glyph.points) {
    if (x == kPenUpMark) continue;
    low = std::min(low, x);
    high = std::max(high, x);
  }
  if (low < glyph.left || high > glyph.right) {
    glyph.left = low - kMargin;
    glyph.right = high + kMargin;
  }
}

// Reads a Hershey .jhf file: per glyph a 5-column number, a 3-column vertex count, then that many
// pairs of characters offset by 'R': the left and right bounds first, " R" lifting the pen.
// A glyph longer than a line continues on the following lines.
std::vector<HersheyGlyph> ReadJhf(const std::string& path) {
  std::ifstream in(path);
  if (!in) Fail("cannot open font file " + path);
  std::vector<HersheyGlyph> glyphs;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.find_first_not_of(' ') == std::string::npos) continue;
    if (line.size() < 10) Fail(path + ": short glyph line \"" + line + "\"");
    const int vertices = std::stoi(line.substr(5, 3));
    std::string body = line.substr(8);
    while (body.size() < static_cast<std::size_t>(2 * vertices) && std::getline(in, line)) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      body += line;
    }
    if (vertices < 1 || body.size() < static_cast<std::size_t>(2 * vertices)) {
      Fail(path + ": glyph " + line.substr(0, 5) + " has fewer coordinates than its count");
    }
    HersheyGlyph glyph;
    glyph.left = body[0] - 'R';
    glyph.right = body[1] - 'R';
    for (int v = 1; v < vertices; ++v) {
      const char x = body[static_cast<std::size_t>(2 * v)], y = body[static_cast<std::size_t>(2 * v + 1)];
      if (x == ' ' && y == 'R') {
        glyph.points.emplace_back(kPenUpMark, 0);
      } else {
        glyph.points.emplace_back(x - 'R', y - 'R');
      }
    }
    WidenToInk(glyph);
    glyphs.push_back(std::move(glyph));
  }
  constexpr std::size_t kAscii = 95;
  if (glyphs.size() < kAscii) Fail(path + " holds fewer than the 95 printable ASCII characters");
  glyphs.resize(kAscii);
  return glyphs;
}

void WriteStrokeFont(std::ostream& out, const std::string& name, const std::vector<HersheyGlyph>& glyphs) {
  out << "\nnamespace {\nconstexpr StrokePoint k" << name << "Points[] = {\n";
  std::size_t total = 0;
  for (const HersheyGlyph& glyph : glyphs) {
    for (const auto& [x, y] : glyph.points) out << "{" << x << ", " << y << "},";
    total += glyph.points.size();
    out << "\n";
  }
  if (total == 0) out << "{0, 0}";
  out << "};\n}  // namespace\n\nconst StrokeFont k" << name << "Strokes = {{{\n";
  std::size_t first = 0;
  for (const HersheyGlyph& glyph : glyphs) {
    out << "    {" << glyph.left << ", " << glyph.right << ", " << first << ", " << glyph.points.size()
        << "},\n";
    first += glyph.points.size();
  }
  out << "}},\n    k" << name << "Points};\n";
}

void Generate(const std::vector<std::string>& args) {
  const std::array<Glyph, 256> bitmap =
      BuildCodePage437(ReadPsf<8>(args[1]), ReadPsf<8>(args[2]), ReadPsf<8>(args[3]));
  std::ostringstream out;
  out << "// Generated by tools/font_gen.cpp from Debian's font files. Do not edit.\n\n"
         "#include \"screen/graphics/fonts_data.h\"\n\n"
         "const std::array<std::array<std::uint8_t, 8>, 256> kBitmapGlyphs = {{\n";
  for (const Glyph& glyph : bitmap) {
    out << "    {";
    for (const std::uint8_t row : glyph) out << static_cast<int>(row) << ",";
    out << "},\n";
  }
  out << "}};\n";
  WriteStrokeFont(out, "Triplex", ReadJhf(args[4]));
  WriteStrokeFont(out, "Small", ReadJhf(args[5]));
  WriteStrokeFont(out, "Gothic", ReadJhf(args[6]));
  std::ofstream file(args[0], std::ios::trunc);
  file << out.str();
  if (!file.flush()) Fail("cannot write " + args[0]);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 8) {
    std::cerr << "usage: font_gen OUT.cpp ALT_8X8.psf.gz UNICODE_8X8.psf.gz CP865_8X8.psf.gz TRIPLEX.jhf "
                 "SMALL.jhf GOTHIC.jhf\n";
    return 2;
  }
  try {
    Generate(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const std::exception& e) {
    std::cerr << "font_gen: " << e.what() << "\n";
    std::remove(argv[1]);
    return 1;
  }
  return 0;
}
