// Generates the C++ source of the fonts held in the game from Debian's font files:
//   font_gen OUT.cpp ALT_8X8 UNICODE_8X8 CP865_8X8 TRIPLEX_JHF SMALL_JHF GOTHIC_JHF
// The 8 x 8 font of code page 437 takes codes 0-127 and the box drawing 176-223 from ALT_8X8 (the IBM PC
// look), every other code through the Unicode table of UNICODE_8X8, and the few characters that font
// lacks from CP865_8X8, whose code page agrees with 437 there. The stroked fonts are Hershey .jhf files
// whose glyphs stand for ASCII 32 to 126 in order; cp437_strokes.h adds the letters above 127
// from them and from the sibling fonts of their directory.

#include <zlib.h>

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

#include "cp437_strokes.h"
#include "data/cp437.h"

namespace {

using Glyph = std::array<std::uint8_t, 8>;

struct BitmapFont {
  std::vector<Glyph> glyphs;
  std::map<char32_t, std::size_t> glyphOf;  // from the Unicode table, if the file has one
};

[[noreturn]] void Fail(const std::string& message) {
  throw std::runtime_error(message);
}

std::vector<std::uint8_t> ReadGzip(const std::string& path) {
  gzFile file = gzopen(path.c_str(), "rb");
  if (file == nullptr) Fail("cannot open font file " + path);
  std::vector<std::uint8_t> data;
  std::array<std::uint8_t, 4096> buffer{};
  int got = 0;
  while ((got = gzread(file, buffer.data(), static_cast<unsigned>(buffer.size()))) > 0) {
    data.insert(data.end(), buffer.begin(), buffer.begin() + got);
  }
  const bool bad = got < 0;
  gzclose(file);
  if (bad) Fail("cannot decompress font file " + path);
  return data;
}

std::uint32_t Le32(const std::vector<std::uint8_t>& d, std::size_t at) {
  return static_cast<std::uint32_t>(d[at]) | static_cast<std::uint32_t>(d[at + 1]) << 8 |
         static_cast<std::uint32_t>(d[at + 2]) << 16 | static_cast<std::uint32_t>(d[at + 3]) << 24;
}

// Decodes one UTF-8 character of a PSF2 Unicode table.
char32_t NextUtf8(const std::vector<std::uint8_t>& d, std::size_t& at) {
  const std::uint8_t lead = d[at++];
  int extra = 0;
  char32_t c = lead;
  if (lead >= 0xF0) {
    extra = 3;
    c = lead & 0x07u;
  } else if (lead >= 0xE0) {
    extra = 2;
    c = lead & 0x0Fu;
  } else if (lead >= 0xC0) {
    extra = 1;
    c = lead & 0x1Fu;
  }
  for (; extra > 0 && at < d.size(); --extra) c = (c << 6) | (d[at++] & 0x3Fu);
  return c;
}

// Reads a gzipped PSF1 or PSF2 console font of 8 x 8 glyphs with its Unicode table, if any.
BitmapFont ReadPsf(const std::string& path) {
  const std::vector<std::uint8_t> d = ReadGzip(path);
  BitmapFont font;
  std::size_t headerSize = 0, count = 0, height = 0, width = 8;
  bool hasTable = false, psf2 = false;
  if (d.size() >= 4 && d[0] == 0x36 && d[1] == 0x04) {
    headerSize = 4;
    count = (d[2] & 1) != 0 ? 512 : 256;
    hasTable = (d[2] & 6) != 0;
    height = d[3];
  } else if (d.size() >= 32 && Le32(d, 0) == 0x864AB572u) {
    psf2 = true;
    headerSize = Le32(d, 8);
    hasTable = (Le32(d, 12) & 1) != 0;
    count = Le32(d, 16);
    height = Le32(d, 24);
    width = Le32(d, 28);
  } else {
    Fail(path + " is not a PSF console font");
  }
  if (width != 8 || height != 8) Fail(path + " does not hold 8 x 8 glyphs");
  if (d.size() < headerSize + count * 8) Fail(path + " is cut short");
  for (std::size_t g = 0; g < count; ++g) {
    Glyph glyph{};
    for (std::size_t row = 0; row < 8; ++row) glyph[row] = d[headerSize + g * 8 + row];
    font.glyphs.push_back(glyph);
  }
  if (!hasTable) return font;
  // Each glyph's entry lists its characters, then sequences (after a start mark), then an end mark.
  std::size_t at = headerSize + count * 8;
  for (std::size_t g = 0; g < count && at < d.size(); ++g) {
    bool inSequence = false;
    for (;;) {
      if (psf2) {
        if (at >= d.size()) Fail(path + ": Unicode table cut short");
        if (d[at] == 0xFF) {
          ++at;
          break;
        }
        if (d[at] == 0xFE) {
          ++at;
          inSequence = true;
          continue;
        }
        const char32_t c = NextUtf8(d, at);
        if (!inSequence) font.glyphOf.emplace(c, g);
      } else {
        if (at + 1 >= d.size()) Fail(path + ": Unicode table cut short");
        const char32_t c = d[at] | static_cast<char32_t>(d[at + 1]) << 8;
        at += 2;
        if (c == 0xFFFF) break;
        if (c == 0xFFFE) {
          inSequence = true;
          continue;
        }
        if (!inSequence) font.glyphOf.emplace(c, g);
      }
    }
  }
  return font;
}

bool Blank(const Glyph& glyph) {
  for (const std::uint8_t row : glyph) {
    if (row != 0) return false;
  }
  return true;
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
    if (Blank(result[code]) != shouldBeBlank) {
      Fail("code " + std::to_string(code) + (shouldBeBlank ? " should be blank" : " has an empty glyph"));
    }
  }
  return result;
}

void Generate(const std::vector<std::string>& args) {
  const std::array<Glyph, 256> bitmap =
      BuildCodePage437(ReadPsf(args[1]), ReadPsf(args[2]), ReadPsf(args[3]));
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
  WriteStrokeFont(out, "Triplex", BuildStrokeCodePage(StrokeFamily::kTriplex, args[4]));
  WriteStrokeFont(out, "Small", BuildStrokeCodePage(StrokeFamily::kSmall, args[5]));
  WriteStrokeFont(out, "Gothic", BuildStrokeCodePage(StrokeFamily::kGothic, args[6]));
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
