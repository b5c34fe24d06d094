#pragma once
// Reading Linux console fonts (gzipped PSF1 or PSF2) of 8-pixel-wide glyphs, with their Unicode table, for
// the build-time font generators.

#include <zlib.h>

#include <array>
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

// A glyph is one byte a row, top row first, bit 7 the leftmost pixel.
template <std::size_t Height>
struct PsfFont {
  std::vector<std::array<std::uint8_t, Height>> glyphs;
  std::map<char32_t, std::size_t> glyphOf;  // from the Unicode table, if the file has one
};

namespace psf_detail {

inline std::vector<std::uint8_t> ReadGzip(const std::string& path) {
  gzFile file = gzopen(path.c_str(), "rb");
  if (file == nullptr) throw std::runtime_error("cannot open font file " + path);
  std::vector<std::uint8_t> data;
  std::array<std::uint8_t, 4096> buffer{};
  int got = 0;
  while ((got = gzread(file, buffer.data(), static_cast<unsigned>(buffer.size()))) > 0) {
    data.insert(data.end(), buffer.begin(), buffer.begin() + got);
  }
  const bool bad = got < 0;
  gzclose(file);
  if (bad) throw std::runtime_error("cannot decompress font file " + path);
  return data;
}

inline std::uint32_t Le32(const std::vector<std::uint8_t>& d, std::size_t at) {
  return static_cast<std::uint32_t>(d[at]) | static_cast<std::uint32_t>(d[at + 1]) << 8 |
         static_cast<std::uint32_t>(d[at + 2]) << 16 | static_cast<std::uint32_t>(d[at + 3]) << 24;
}

// Decodes one UTF-8 character of a PSF2 Unicode table.
inline char32_t NextUtf8(const std::vector<std::uint8_t>& d, std::size_t& at) {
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

}  // namespace psf_detail

// Reads a console font whose glyphs are 8 pixels wide and Height pixels tall.
template <std::size_t Height>
PsfFont<Height> ReadPsf(const std::string& path) {
  using psf_detail::Le32;
  const auto fail = [&path](const std::string& what) { throw std::runtime_error(path + what); };
  const std::vector<std::uint8_t> d = psf_detail::ReadGzip(path);
  PsfFont<Height> font;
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
    fail(" is not a PSF console font");
  }
  if (width != 8 || height != Height) fail(" does not hold 8 x " + std::to_string(Height) + " glyphs");
  if (d.size() < headerSize + count * Height) fail(" is cut short");
  for (std::size_t g = 0; g < count; ++g) {
    std::array<std::uint8_t, Height> glyph{};
    for (std::size_t row = 0; row < Height; ++row) glyph[row] = d[headerSize + g * Height + row];
    font.glyphs.push_back(glyph);
  }
  if (!hasTable) return font;
  // Each glyph's entry lists its characters, then sequences (after a start mark), then an end mark.
  std::size_t at = headerSize + count * Height;
  for (std::size_t g = 0; g < count && at < d.size(); ++g) {
    bool inSequence = false;
    for (;;) {
      if (psf2) {
        if (at >= d.size()) fail(": Unicode table cut short");
        if (d[at] == 0xFF) {
          ++at;
          break;
        }
        if (d[at] == 0xFE) {
          ++at;
          inSequence = true;
          continue;
        }
        const char32_t c = psf_detail::NextUtf8(d, at);
        if (!inSequence) font.glyphOf.emplace(c, g);
      } else {
        if (at + 1 >= d.size()) fail(": Unicode table cut short");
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

// True when no pixel of the glyph is set.
template <std::size_t Height>
bool BlankGlyph(const std::array<std::uint8_t, Height>& glyph) {
  for (const std::uint8_t row : glyph) {
    if (row != 0) return false;
  }
  return true;
}
