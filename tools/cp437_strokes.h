#pragma once
// The stroked fonts' glyphs for all 256 codes of code page 437: ASCII as the font's .jhf file has it,
// the letters and currency signs above 127 that a street name can hold composed from the font's own
// strokes (accents placed over the base letter) or taken from a sibling font of the same Hershey family.

#include <algorithm>
#include <climits>
#include <cmath>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "hershey_font.h"

enum class StrokeFamily { kTriplex, kSmall, kGothic };

namespace stroke_detail {

constexpr int kCodes = 256;
constexpr int kFirstAscii = 32;
constexpr int kLastAscii = 126;
constexpr std::size_t kDegreeRing = 95;  // each file's glyph after '~'

using Strokes = std::vector<Stroke>;

// Where a family takes what its own file lacks, all from files of the same directory.
struct Siblings {
  const char* accents;  // its '^' is the circumflex; its '`' the grave unless graveFromCaret
  bool graveFromCaret;  // the grave is the caret's right stroke
  const char* sharpS;   // file and the characters that, side by side, stand for the sharp s
  const char* sharpSChars;
  const char* florin;  // its 'f' stands for the florin
  const char* pound;   // its 'L', crossed with the font's hyphen, stands for the pound
};

inline const Siblings& SiblingsOf(StrokeFamily family) {
  static const Siblings small{"futural.jhf", true, "greeks.jhf", "b", "timesi.jhf", "scripts.jhf"};
  static const Siblings triplex{"timesrb.jhf", false, "greekc.jhf", "b", "timesib.jhf", "scriptc.jhf"};
  static const Siblings gothic{"gothiceng.jhf", false, "gothgrt.jhf", "sz", "timesib.jhf", "scriptc.jhf"};
  switch (family) {
    case StrokeFamily::kSmall:
      return small;
    case StrokeFamily::kTriplex:
      return triplex;
    case StrokeFamily::kGothic:
      break;
  }
  return gothic;
}

struct Ink {
  int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
  double CentreX() const { return (left + right) / 2.0; }
};

inline Ink InkOf(const Strokes& strokes) {
  Ink ink;
  for (const Stroke& stroke : strokes) {
    for (const StrokeVertex& v : stroke) {
      ink.left = std::min(ink.left, v.x);
      ink.right = std::max(ink.right, v.x);
      ink.top = std::min(ink.top, v.y);
      ink.bottom = std::max(ink.bottom, v.y);
    }
  }
  if (ink.left > ink.right) throw std::runtime_error("a glyph to compose from has no strokes");
  return ink;
}

// The middle of the ink lying between the heights y0 and y1 (y0 < y1), lines counted where they cross.
inline double BandCentre(const Strokes& strokes, double y0, double y1) {
  double low = INFINITY, high = -INFINITY;
  const auto take = [&](double x) {
    low = std::min(low, x);
    high = std::max(high, x);
  };
  for (const Stroke& stroke : strokes) {
    for (std::size_t i = 0; i < stroke.size(); ++i) {
      const StrokeVertex a = stroke[i], b = stroke[std::min(i + 1, stroke.size() - 1)];
      if (std::max(a.y, b.y) < y0 || std::min(a.y, b.y) > y1) continue;
      if (a.y == b.y) {
        take(a.x);
        take(b.x);
        continue;
      }
      for (const double y : {std::clamp(y0, 1.0 * std::min(a.y, b.y), 1.0 * std::max(a.y, b.y)),
                             std::clamp(y1, 1.0 * std::min(a.y, b.y), 1.0 * std::max(a.y, b.y))}) {
        take(a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y));
      }
    }
  }
  if (low > high) throw std::runtime_error("a glyph to compose from has no ink at the height of its accent");
  return (low + high) / 2.0;
}

// Each point v becomes to + (v - from) * scale, across and down; repeated points merge.
inline Strokes Mapped(const Strokes& strokes, double scaleX, double scaleY, double fromX, double fromY,
                      double toX, double toY) {
  Strokes result;
  for (const Stroke& stroke : strokes) {
    Stroke mapped;
    for (const StrokeVertex& v : stroke) {
      const StrokeVertex p{static_cast<int>(std::lround(toX + (v.x - fromX) * scaleX)),
                           static_cast<int>(std::lround(toY + (v.y - fromY) * scaleY))};
      if (mapped.empty() || mapped.back().x != p.x || mapped.back().y != p.y) mapped.push_back(p);
    }
    result.push_back(std::move(mapped));
  }
  return result;
}

inline Strokes Shifted(const Strokes& strokes, double dx, double dy) {
  return Mapped(strokes, 1, 1, 0, 0, dx, dy);
}

enum class Anchor { kTop, kBottom };

// Scaled to fit width x height, with the ink's top or bottom centre at (x, y).
inline Strokes Placed(const Strokes& strokes, double width, double height, double x, double y,
                      Anchor anchor) {
  const Ink ink = InkOf(strokes);
  const double scale =
      std::min(width / std::max(1, ink.right - ink.left), height / std::max(1, ink.bottom - ink.top));
  return Mapped(strokes, scale, scale, ink.CentreX(), anchor == Anchor::kTop ? ink.top : ink.bottom, x, y);
}

// Scaled across and down to fill width x height, with the ink's bottom centre at (x, bottom).
inline Strokes Stretched(const Strokes& strokes, double width, double height, double x, double bottom) {
  const Ink ink = InkOf(strokes);
  return Mapped(strokes, width / std::max(1, ink.right - ink.left),
                height / std::max(1, ink.bottom - ink.top), ink.CentreX(), ink.bottom, x, bottom);
}

inline void Append(Strokes& to, const Strokes& more) {
  to.insert(to.end(), more.begin(), more.end());
}

// The strokes lying, on average, right of the ink's middle.
inline Strokes RightHalf(const Strokes& strokes) {
  const double middle = InkOf(strokes).CentreX();
  Strokes result;
  for (const Stroke& stroke : strokes) {
    double sum = 0;
    for (const StrokeVertex& v : stroke) sum += v.x;
    if (sum / static_cast<double>(stroke.size()) > middle) result.push_back(stroke);
  }
  return result;
}

enum class Accent { kAcute, kGrave, kCircumflex, kDiaeresis, kRing, kTilde, kCedilla };

struct Font {
  std::string directory;
  std::vector<HersheyGlyph> glyphs;  // ASCII 32 onwards, as the file has them
  int capTop = 0, baseline = 0, xHeight = 0, fontTop = 0, fontBottom = 0;
  Strokes acute, grave, circumflex, dot, ring, tilde, comma, hyphen, bar, doubleBar;
  std::map<std::string, std::vector<HersheyGlyph>> siblings;

  const HersheyGlyph& Glyph(char c) const { return glyphs.at(static_cast<std::size_t>(c - kFirstAscii)); }
  const HersheyGlyph& SiblingGlyph(const std::string& file, char c) {
    auto found = siblings.find(file);
    if (found == siblings.end()) found = siblings.emplace(file, ReadJhf(directory + file)).first;
    if (found->second.size() <= static_cast<std::size_t>(c - kFirstAscii)) {
      throw std::runtime_error(directory + file + " has no glyph for '" + std::string(1, c) + "'");
    }
    return found->second[static_cast<std::size_t>(c - kFirstAscii)];
  }
};

// The strokes of 'i' above the x-height: the font's dot over a letter; and 'i' without them.
inline Strokes StrokesOfI(const Font& font, bool dot) {
  Strokes result;
  for (const Stroke& stroke : font.Glyph('i').strokes) {
    if ((InkOf({stroke}).bottom < font.xHeight - 1) == dot) result.push_back(stroke);
  }
  return result;
}

inline Font LoadFont(StrokeFamily family, const std::string& path) {
  Font font;
  font.directory = path.substr(0, path.find_last_of('/') + 1);
  font.glyphs = ReadJhf(path);
  if (font.glyphs.size() <= kDegreeRing) throw std::runtime_error(path + " holds fewer than 96 glyphs");
  const Ink capital = InkOf(font.Glyph('H').strokes);
  font.capTop = capital.top;
  font.baseline = capital.bottom;
  font.xHeight = InkOf(font.Glyph('x').strokes).top;
  font.fontTop = INT_MAX;
  for (char c = '!'; c <= '~'; ++c) font.fontTop = std::min(font.fontTop, InkOf(font.Glyph(c).strokes).top);
  for (char c = 'a'; c <= 'z'; ++c)
    font.fontBottom = std::max(font.fontBottom, InkOf(font.Glyph(c).strokes).bottom);

  const Siblings& siblings = SiblingsOf(family);
  font.circumflex = font.SiblingGlyph(siblings.accents, '^').strokes;
  font.grave =
      siblings.graveFromCaret ? RightHalf(font.circumflex) : font.SiblingGlyph(siblings.accents, '`').strokes;
  const Ink grave = InkOf(font.grave);
  font.acute = Mapped(font.grave, -1, 1, grave.CentreX(), 0, grave.CentreX(), 0);
  font.dot = StrokesOfI(font, true);
  font.ring = font.glyphs[kDegreeRing].strokes;
  font.tilde = font.Glyph('~').strokes;
  font.comma = font.Glyph(',').strokes;
  font.hyphen = font.Glyph('-').strokes;
  font.bar = font.Glyph('|').strokes;
  font.doubleBar = font.Glyph('=').strokes;
  return font;
}

// The base letter with the accent placed over it (the cedilla under it). Over a lower-case letter the
// accent lies between the x-height and the capitals' top, a tilde and the dots of a diaeresis as high as
// the dot on the i, clear of the letter; over a capital it lies above the capitals within the font's top.
// A stroke's slant and a tilde's wave are stretched to their box, so that they read at small sizes; rings
// and dots keep their shape.
inline HersheyGlyph WithAccent(const Font& font, HersheyGlyph glyph, Accent accent, bool capital) {
  if (accent == Accent::kCedilla) {
    const double x = BandCentre(glyph.strokes, font.baseline - 3, font.baseline);
    Append(glyph.strokes, Placed(font.comma, 5, 6, x, font.baseline - 1, Anchor::kTop));
    return glyph;
  }
  const Ink ink = InkOf(glyph.strokes);
  const double x = BandCentre(glyph.strokes, ink.top, ink.top + 3);
  const int bottom = capital ? font.capTop - 2 : font.xHeight - 3;
  const double height = bottom - (capital ? font.fontTop : font.capTop - 1);
  Strokes mark;
  switch (accent) {
    case Accent::kAcute:
      mark = Stretched(font.acute, 5, height, x, bottom);
      break;
    case Accent::kGrave:
      mark = Stretched(font.grave, 5, height, x, bottom);
      break;
    case Accent::kCircumflex:
      mark = Stretched(font.circumflex, 8, std::min(height, 4.0), x, bottom);
      break;
    case Accent::kTilde:
      mark = Stretched(font.tilde, 9, std::min(height, 3.0), x, capital ? bottom : InkOf(font.dot).bottom);
      break;
    case Accent::kRing:
      mark = Placed(font.ring, height, std::min(height, 5.0), x, bottom, Anchor::kBottom);
      break;
    case Accent::kDiaeresis: {
      const Ink dot = InkOf(font.dot);
      const double size = std::min<double>(std::max(dot.right - dot.left, dot.bottom - dot.top), height);
      const double apart = std::max(3.0, size);
      const int dotBottom = capital ? bottom : dot.bottom;
      for (const double side : {-apart, apart}) {
        Append(mark, Placed(font.dot, size, size, x + side, dotBottom, Anchor::kBottom));
      }
      break;
    }
    case Accent::kCedilla:
      break;
  }
  Append(glyph.strokes, mark);
  return glyph;
}

// Glyphs side by side, each one's ink starting `overlap` units inside the ink of the one before.
inline HersheyGlyph Joined(const std::vector<HersheyGlyph>& parts, int overlap) {
  HersheyGlyph joined = parts.front();
  int inkRight = InkOf(joined.strokes).right;
  for (std::size_t i = 1; i < parts.size(); ++i) {
    const int dx = inkRight - overlap - InkOf(parts[i].strokes).left;
    Append(joined.strokes, Shifted(parts[i].strokes, dx, 0));
    joined.right = parts[i].right + dx;
    inkRight = InkOf(parts[i].strokes).right + dx;
  }
  return joined;
}

// A small letter raised to the capitals' top and underlined: the ordinal indicators.
inline HersheyGlyph Ordinal(const Font& font, char letter) {
  const HersheyGlyph& base = font.Glyph(letter);
  constexpr double kScale = 0.6;
  const Ink ink = InkOf(base.strokes);
  HersheyGlyph glyph;
  glyph.left = static_cast<int>(std::lround(base.left * kScale));
  glyph.right = static_cast<int>(std::lround(base.right * kScale));
  const double x = (glyph.left + glyph.right) / 2.0;
  glyph.strokes = Mapped(base.strokes, kScale, kScale, ink.CentreX(), ink.top, x, font.capTop);
  const int underline = InkOf(glyph.strokes).bottom + 3;
  Append(glyph.strokes, Placed(font.hyphen, (ink.right - ink.left) * kScale, 1, x, underline, Anchor::kTop));
  return glyph;
}

inline HersheyGlyph Crossed(const HersheyGlyph& base, const Strokes& mark, double width, double height,
                            double x, double y) {
  HersheyGlyph glyph = base;
  Append(glyph.strokes, Placed(mark, width, height, x, y, Anchor::kTop));
  return glyph;
}

// A sibling font's glyph, shrunk about its baseline where it reaches past the font's top or its letters'
// descenders.
inline HersheyGlyph WithinFont(const Font& font, HersheyGlyph glyph) {
  const Ink ink = InkOf(glyph.strokes);
  const double scale =
      std::min({1.0, (font.baseline - font.fontTop) / std::max(1.0, 1.0 * (font.baseline - ink.top)),
                (font.fontBottom - font.baseline) / std::max(1.0, 1.0 * (ink.bottom - font.baseline))});
  if (scale < 1) glyph.strokes = Mapped(glyph.strokes, scale, scale, 0, font.baseline, 0, font.baseline);
  return glyph;
}

struct AccentedLetter {
  int code;
  char base;
  Accent accent;
};

constexpr AccentedLetter kAccented[] = {
    {128, 'C', Accent::kCedilla},    {129, 'u', Accent::kDiaeresis}, {130, 'e', Accent::kAcute},
    {131, 'a', Accent::kCircumflex}, {132, 'a', Accent::kDiaeresis}, {133, 'a', Accent::kGrave},
    {134, 'a', Accent::kRing},       {135, 'c', Accent::kCedilla},   {136, 'e', Accent::kCircumflex},
    {137, 'e', Accent::kDiaeresis},  {138, 'e', Accent::kGrave},     {139, 'i', Accent::kDiaeresis},
    {140, 'i', Accent::kCircumflex}, {141, 'i', Accent::kGrave},     {142, 'A', Accent::kDiaeresis},
    {143, 'A', Accent::kRing},       {144, 'E', Accent::kAcute},     {147, 'o', Accent::kCircumflex},
    {148, 'o', Accent::kDiaeresis},  {149, 'o', Accent::kGrave},     {150, 'u', Accent::kCircumflex},
    {151, 'u', Accent::kGrave},      {152, 'y', Accent::kDiaeresis}, {153, 'O', Accent::kDiaeresis},
    {154, 'U', Accent::kDiaeresis},  {160, 'a', Accent::kAcute},     {161, 'i', Accent::kAcute},
    {162, 'o', Accent::kAcute},      {163, 'u', Accent::kAcute},     {164, 'n', Accent::kTilde},
    {165, 'N', Accent::kTilde},
};

}  // namespace stroke_detail

// Reads the font at `path` and its siblings from the same directory. A code the font does not draw has
// no strokes and a space's width.

inline std::vector<HersheyGlyph> BuildStrokeCodePage(StrokeFamily family, const std::string& path) {
  using namespace stroke_detail;
  Font font = LoadFont(family, path);
  const Siblings& siblings = SiblingsOf(family);
  std::vector<HersheyGlyph> page(kCodes, HersheyGlyph{font.Glyph(' ').left, font.Glyph(' ').right, {}});
  for (int code = kFirstAscii; code <= kLastAscii; ++code) page[code] = font.Glyph(static_cast<char>(code));

  for (const AccentedLetter& letter : kAccented) {
    const bool capital = letter.base >= 'A' && letter.base <= 'Z';
    HersheyGlyph base = font.Glyph(letter.base);
    if (letter.base == 'i') base.strokes = StrokesOfI(font, false);
    page[letter.code] = WithAccent(font, base, letter.accent, capital);
  }
  page[145] = Joined({font.Glyph('a'), font.Glyph('e')}, 2);  // æ
  page[146] = Joined({font.Glyph('A'), font.Glyph('E')}, 6);  // Æ

  const HersheyGlyph& c = font.Glyph('c');  // ¢ £ ¥: c, L and Y crossed
  page[155] = Crossed(c, font.bar, 1, font.baseline - font.xHeight + 6, BandCentre(c.strokes, 0, 2),
                      font.xHeight - 3);
  const HersheyGlyph pound = WithinFont(font, font.SiblingGlyph(siblings.pound, 'L'));
  page[156] = Crossed(pound, font.hyphen, 8, 1, InkOf(pound.strokes).CentreX() - 1, 0);
  const HersheyGlyph& y = font.Glyph('Y');
  page[157] = Crossed(y, font.doubleBar, 10, 5, BandCentre(y.strokes, font.baseline - 3, font.baseline), 0);
  page[158] = Joined({font.Glyph('P'), font.Glyph('t')}, 0);  // the peseta sign, Pt
  page[159] = WithinFont(font, font.SiblingGlyph(siblings.florin, 'f'));
  page[166] = Ordinal(font, 'a');  // ª
  page[167] = Ordinal(font, 'o');  // º

  std::vector<HersheyGlyph> sharpS;  // ß
  for (const char* s = siblings.sharpSChars; *s != '\0'; ++s)
    sharpS.push_back(font.SiblingGlyph(siblings.sharpS, *s));
  page[225] = WithinFont(font, Joined(sharpS, 3));
  for (HersheyGlyph& glyph : page) WidenToInk(glyph);
  return page;
}
