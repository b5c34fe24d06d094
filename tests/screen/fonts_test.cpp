/*
 * Checks the bitmap font and the three stroked fonts, first alone and then as the game's screen
 * shows them. The font tests draw through a callback that gathers the inked points into an InkBox,
 * which is compared with the size MeasureText gives or with the glyph table. The LabelsTest cases
 * mostly read pixels back from the drawn board and frame, so they also catch text that is well
 * formed but badly placed. Both parts rely on the same limits: a street name must stay between its
 * square's outline and the buildings strip that begins ten rows down.
 */
#include "screen/graphics/fonts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <climits>
#include <string>

#include "screen/graphics/fonts_data.h"
#include "screen/graphics/graph.h"
#include "screen/panels.h"
#include "support/game_test.h"

namespace {

using Rows = std::array<std::uint8_t, 8>;

// The bounds are inclusive and start inside out, so the first point sets all four. With no points
// left stays at INT_MAX and right at INT_MIN, which pass most range checks; look at count first. A
// point reported twice is counted twice.
struct InkBox {
  int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN, count = 0;
  void Add(int x, int y) {
    left = std::min(left, x);
    right = std::max(right, x);
    top = std::min(top, y);
    bottom = std::max(bottom, y);
    ++count;
  }
};

// DrawFontText takes a plain function and an untyped context, so the box to fill travels as the
// context pointer.
void Record(void* context, int x, int y) {
  static_cast<InkBox*>(context)->Add(x, y);
}

InkBox InkOf(int font, int size, int x, int y, std::string_view text) {
  InkBox ink;
  DrawFontText(font, size, x, y, text, Record, &ink);
  return ink;
}

int Bits(const Rows& rows) {
  int bits = 0;
  for (const std::uint8_t row : rows) bits += std::popcount(row);
  return bits;
}

// The result has a bit set wherever the glyphs differ, so a full block means that one is the exact
// inverse of the other.
Rows Xor(const Rows& a, const Rows& b) {
  Rows result{};
  for (std::size_t i = 0; i < 8; ++i) result[i] = static_cast<std::uint8_t>(a[i] ^ b[i]);
  return result;
}

// Both directions are tested: a blank code with ink fails, and so does any other code without it.
TEST(BitmapFontTest, EveryCodeHasAGlyphAndOnlyTheBlanksAreEmpty) {
  for (int code = 0; code < 256; ++code) {
    const bool blank = code == 0 || code == 32 || code == 255;
    EXPECT_EQ(Bits(kBitmapGlyphs[static_cast<std::size_t>(code)]) == 0, blank) << "code " << code;
  }
}

TEST(BitmapFontTest, TellingCodesHaveThePcLook) {
  const auto& g = kBitmapGlyphs;
  // The filled face is the outline face inverted inside its outline; the inverse ring is the ring inverted.
  EXPECT_EQ(Xor(g[1], g[2]), (Rows{0x00, 0x7E, 0x7E, 0x7E, 0x7E, 0x7E, 0x7E, 0x00}));
  EXPECT_EQ(g[1][0], 0x7E);
  EXPECT_EQ(g[1][7], 0x7E);
  EXPECT_EQ(Xor(g[9], g[10]), (Rows{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
  EXPECT_EQ(g[9][0], 0x00) << "the ring stands free in its cell";
  EXPECT_EQ(g[9][3] & 0x18, 0x00) << "the ring is hollow";
  // The heart: two lobes on top, full in the middle, narrowing to one pixel.
  EXPECT_EQ(g[3][0], 0x6C);
  EXPECT_EQ(g[3][1], 0xFE);
  EXPECT_EQ(std::popcount(g[3][6]), 1);
  EXPECT_EQ(g[65], (Rows{0x30, 0x78, 0xCC, 0xCC, 0xFC, 0xCC, 0xCC, 0x00})) << "'A'";
  const Rows full{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
  EXPECT_EQ(g[219], full);
  EXPECT_EQ(Xor(g[221], g[222]), full) << "left and right halves";
  EXPECT_EQ(g[221][0], 0xF0);
  EXPECT_EQ(Xor(g[220], g[223]), full) << "lower and upper halves";
  EXPECT_EQ(g[220][7], 0xFF);
  EXPECT_EQ(g[220][0], 0x00);
  EXPECT_LT(Bits(g[176]), Bits(g[177])) << "the shades grow darker";
  EXPECT_LT(Bits(g[177]), Bits(g[178]));
  EXPECT_EQ(g[196][3] | g[196][4], 0xFF) << "the box-drawing line crosses the whole cell";
}

TEST(BitmapFontTest, SizeScalesEachGlyphPixelToASquareBlock) {
  for (const int size : {1, 2, 3, 5}) {
    const TextBox box = MeasureText(DefaultFont, size, "A\x01Z");
    EXPECT_EQ(box.width, 24 * size);
    EXPECT_EQ(box.height, 8 * size);
    const InkBox ink = InkOf(DefaultFont, size, 10, 20, "A\x01");
    // Each set bit becomes size * size points, so at size 3 every glyph pixel counts nine times.
    // The equality also shows that no point is reported twice.
    EXPECT_EQ(ink.count, (Bits(kBitmapGlyphs['A']) + Bits(kBitmapGlyphs[1])) * size * size)
        << "size " << size;
    // The 'A' has its leftmost bit set in some rows, so the ink starts exactly at the given x.
    EXPECT_EQ(ink.left, 10);
    EXPECT_EQ(ink.top, 20);
    EXPECT_EQ(ink.right, 10 + 16 * size - 1) << "the face fills its cell's width";
    // The last row of 'A' is empty, so it is the face, with ink in row 7, that reaches the bottom:
    // 20 + 24 - 1 = 43 at size 3.
    EXPECT_EQ(ink.bottom, 20 + 8 * size - 1);
  }
}

TEST(StrokeFontTest, DrawingStartsAtTheCapitalsTopAndTheBoxEndsAtTheBaseline) {
  for (const int font : {TriplexFont, SmallFont, GothicFont}) {
    for (const int size : {1, 3, 4, 10}) {
      const TextBox box = MeasureText(font, size, "HIE");
      const InkBox ink = InkOf(font, size, 100, 50, "HIE");
      EXPECT_EQ(ink.top, 50) << "font " << font << " size " << size;
      EXPECT_EQ(ink.bottom, 50 + box.height) << "font " << font << " size " << size;
      EXPECT_GE(ink.left, 100) << "font " << font << " size " << size;
      EXPECT_LE(ink.right, 100 + box.width) << "font " << font << " size " << size;
    }
  }
}

TEST(StrokeFontTest, SizeScalesTheText) {
  for (const int font : {TriplexFont, SmallFont, GothicFont}) {
    const TextBox small = MeasureText(font, 2, "Lucky Dip"), large = MeasureText(font, 8, "Lucky Dip");
    // Going from size 2 to 8 is a factor of four; the tolerance of 2 leaves room for rounding to
    // whole pixels.
    EXPECT_NEAR(large.width, 4 * small.width, 2) << "font " << font;
    EXPECT_NEAR(large.height, 4 * small.height, 2) << "font " << font;
    EXPECT_EQ(MeasureText(font, 3, "").width, 0);
    EXPECT_EQ(MeasureText(font, 3, "A\x01").width, MeasureText(font, 3, "A ").width)
        << "a byte without a stroked glyph stands as a blank";
    EXPECT_EQ(InkOf(font, 3, 0, 0, "A\x01").count, InkOf(font, 3, 0, 0, "A").count);
  }
}

// The codes above 127 that the stroked fonts draw: the letters and currency signs a name can hold.
bool InStrokeRepertoire(int code) {
  // The space, 127, 168 to 224 and everything from 226 up are left out, and the tests expect those
  // to draw nothing.
  return (code > 32 && code < 127) || (code >= 128 && code <= 167) || code == 225;
}

// Each accented letter and the letter it is built on; true where the accent goes under it (a cedilla).
struct Accented {
  int code;
  char base;
  bool below;
};
// Only letters built on a plain one have a row. The repertoire also holds 145, 146, 155 to 159,
// 166, 167 and 225, which have no base to be compared with.
constexpr Accented kAccented[] = {{128, 'C', true},  {129, 'u', false}, {130, 'e', false}, {131, 'a', false},
                                  {132, 'a', false}, {133, 'a', false}, {134, 'a', false}, {135, 'c', true},
                                  {136, 'e', false}, {137, 'e', false}, {138, 'e', false}, {139, 'i', false},
                                  {140, 'i', false}, {141, 'i', false}, {142, 'A', false}, {143, 'A', false},
                                  {144, 'E', false}, {147, 'o', false}, {148, 'o', false}, {149, 'o', false},
                                  {150, 'u', false}, {151, 'u', false}, {152, 'y', false}, {153, 'O', false},
                                  {154, 'U', false}, {160, 'a', false}, {161, 'i', false}, {162, 'o', false},
                                  {163, 'u', false}, {164, 'n', false}, {165, 'N', false}};

// The sizes the game draws the stroked fonts at, and how far below the point text is placed at the
// ink must keep: the street names' one-pixel outline, the header's three-pixel line.
struct GameSize {
  int font, size, clearance;
};
// The clearance is the topmost row, counted from the point where text is placed, that ink may use:
// row 1 for the small font, row 2 for the others.
constexpr GameSize kGameSizes[] = {{SmallFont, 4, 1}, {TriplexFont, 3, 2}, {GothicFont, 3, 2}};

TEST(StrokeFontTest, EveryCodeTheFontsClaimHasInkWithinItsWidthAndTheOthersStandAsBlanks) {
  for (const int font : {TriplexFont, SmallFont, GothicFont}) {
    const int space = MeasureText(font, 4, " ").width;
    for (int code = 0; code < 256; ++code) {
      // Building the string from a count and a character keeps code 0 as a one-byte text; as a C
      // string it would be empty.
      const std::string text(1, static_cast<char>(code));
      const TextBox box = MeasureText(font, 4, text);
      const InkBox ink = InkOf(font, 4, 100, 50, text);
      if (InStrokeRepertoire(code)) {
        // This has to come before the bounds, because an empty InkBox would pass both of them. It
        // ends the test at the first missing glyph.
        ASSERT_GT(ink.count, 0) << "font " << font << " code " << code;
        EXPECT_GE(ink.left, 100) << "font " << font << " code " << code;
        EXPECT_LE(ink.right, 100 + box.width) << "font " << font << " code " << code << " overruns its width";
      } else if (code != 32) {
        EXPECT_EQ(ink.count, 0) << "font " << font << " code " << code;
        EXPECT_EQ(box.width, space) << "font " << font << " code " << code;
      }
    }
  }
}

TEST(StrokeFontTest, ComposedLettersShowTheirAccentAndKeepInsideTheBoxAtTheGamesSizes) {
  for (const GameSize& g : kGameSizes) {
    // Drawing at y = leading puts the top of the text's line at row 0, so ink.top and ink.bottom
    // can be read directly as distances from the point of placement.
    const int leading = MeasureText(g.font, g.size, "A").leading;
    const auto inkAt = [&](const std::string& text) { return InkOf(g.font, g.size, 0, leading, text); };
    for (int code = 128; code < 256; ++code) {
      if (!InStrokeRepertoire(code)) continue;
      const std::string text(1, static_cast<char>(code));
      const InkBox ink = inkAt(text);
      EXPECT_GT(MeasureText(g.font, g.size, text).width, 0) << "font " << g.font << " code " << code;
      EXPECT_GE(ink.top, g.clearance) << "font " << g.font << " code " << code << " reaches the line above";
      if (g.font == SmallFont) {
        // Row 10 of a square is the first of the buildings strip, so row 9 is the last one a
        // letter may use.
        EXPECT_LE(ink.bottom, 9) << "code " << code << " reaches the buildings strip";
      }
    }
    for (const Accented& a : kAccented) {
      const InkBox ink = inkAt(std::string(1, static_cast<char>(a.code)));
      const InkBox base = inkAt(std::string(1, a.base));
      // The plain i already has a dot, which an accent can replace, so an accented i need not have
      // more ink or reach higher. It only must not start lower.
      if (a.base != 'i') {
        EXPECT_GT(ink.count, base.count) << "font " << g.font << " code " << a.code;
      }
      if (a.below) {
        EXPECT_GT(ink.bottom, base.bottom) << "font " << g.font << " code " << a.code;
      } else {
        EXPECT_LE(ink.top, base.top) << "font " << g.font << " code " << a.code;
        if (a.base != 'i') {
          EXPECT_LT(ink.top, base.top) << "font " << g.font << " code " << a.code;
        }
      }
    }
  }
}

class LabelsTest : public GameTest {};

TEST_F(LabelsTest, StreetNamesFitTheirSquaresAboveTheBuildingsStrip) {
  std::string widest;
  int widestInk = 0;
  for (int s = 1; s <= 64; ++s) {
    // Names are cut to ten characters before they are measured, so longer ones are judged by the
    // part that has to fit.
    const std::string name = gs.streetName[s].str().substr(0, 10);
    // Placed by its top at the square's top, as the board draws it.
    const InkBox ink = InkOf(SmallFont, 4, 2, MeasureText(SmallFont, 4, name).leading, name);
    // Row 1 stays free here, although composed letters may use it for their accents.
    EXPECT_GE(ink.top, 2) << name << " touches the square's outline";
    EXPECT_LE(ink.bottom, 9) << name;
    // Text starts at column 2, so 60 columns of ink end at column 61 at the latest.
    EXPECT_LE(ink.right - 2 + 1, 60) << name;
    if (ink.right > widestInk) {
      // This holds the right edge, not the width, which is why the check after the loop takes off
      // 2 and adds 1.
      widestInk = ink.right;
      widest = name;
    }
  }
  EXPECT_GE(widestInk - 2 + 1, 50) << "the small font uses the square's width (" << widest << ")";

  // On the board: every square's buildings strip and the row above it stay blue.
  StartGame(6, 16);
  for (int s = 1; s <= 64; ++s) {
    const int x = gs.squareX[s], y = gs.squareY[s];
    for (int row = y + 10; row <= y + 20; ++row) {
      for (int column = x + 1; column <= x + 61; ++column) {
        // An ASSERT stops at the first wrong pixel; otherwise one bad square could report
        // hundreds.
        ASSERT_EQ(PixelAt(column, row), 1) << "square " << s << " at " << column << "," << row;
      }
    }
  }
}

// The literals are split after some hex escapes because an escape takes in every hex digit that
// follows: without the break, the d of "dric" would become part of \x82. No break is needed where
// the next character is not a hex digit, as in "\x81nsterweg".
TEST_F(LabelsTest, NamesWithAccentedLettersShowEveryLetterOnTheBoard) {
  // Code page 437 bytes: Cédric Way, Münsterweg, Ærö Gade, Straße, Überweg, Façade.
  const std::string names[] = {
      "C\x82"
      "dric Way",
      "M\x81nsterweg",
      "\x92r\x94 Gade",
      "Stra\xE1"
      "e",
      "\x9A"
      "berweg",
      "Fa\x87"
      "ade"};
  // The names must be in place before StartGame, which draws the board with them.
  for (int i = 0; i < 6; ++i) gs.streetName[i + 1] = names[i];
  StartGame(6, 16);
  for (int i = 0; i < 6; ++i) {
    const std::string& name = names[i];
    const int x = gs.squareX[i + 1] + 2, y = gs.squareY[i + 1];
    EXPECT_TRUE(host.Drew(name)) << name;
    // Each letter's columns hold ink between the outline and the buildings strip.
    for (std::size_t c = 0; c < name.size(); ++c) {
      if (name[c] == ' ') continue;
      // A letter's columns run from the width of the text before it up to the width including it,
      // so the second letter is looked for from the end of the first.
      const int from = x + MeasureText(SmallFont, 4, name.substr(0, c)).width;
      const int to = x + MeasureText(SmallFont, 4, name.substr(0, c + 1)).width;
      int ink = 0;
      for (int row = y + 1; row <= y + 9; ++row) {
        // Any colour but the square's blue counts as ink.
        for (int column = from; column < to; ++column) ink += PixelAt(column, row) != 1 ? 1 : 0;
      }
      EXPECT_GT(ink, 2) << name << ": letter " << c << " is missing";
    }
    for (int column = x - 1; column <= x + 59; ++column) {
      // x is two columns inside the square, so this covers the same columns, 1 to 61, as the strip
      // check for plain names.
      ASSERT_EQ(PixelAt(column, y + 10), 1) << name << " reaches the buildings strip at " << column;
    }
  }
  // The capital's diaeresis lies in the row between the outline and the capitals' top.
  int dots = 0;
  // Square 5 holds the name that begins with \x9A. Only the columns of that first letter are
  // searched, so ink from later letters cannot stand in for the dots.
  const int uWidth = MeasureText(SmallFont, 4, "\x9A").width;
  for (int column = gs.squareX[5] + 2; column < gs.squareX[5] + 2 + uWidth; ++column) {
    dots += PixelAt(column, gs.squareY[5] + 1) != 1 ? 1 : 0;
  }
  EXPECT_GE(dots, 2) << "the dots over the U";
}

TEST_F(LabelsTest, FrameLabelsAreCentredBetweenTheTopLineAndTheDivider) {
  struct Label {
    const char* text;
    int x, y;                      // the point it is centred on
    int left, top, right, bottom;  // inside the outline, above the divider
    bool descends;
  };
  const Label labels[] = {{"Game :", 200, 82, 134, 73, 314, 98, false},
                          {"Round :", 390, 82, 323, 73, 503, 98, false},
                          {"Jail", 162, 186, 134, 177, 190, 203, false},
                          {"Lucky Dip", 320, 186, 262, 177, 378, 203, true},
                          {"Title Deed", 445, 186, 387, 177, 503, 203, false}};
  for (const Label& l : labels) {
    InkBox ink;
    for (int y = l.top; y <= l.bottom; ++y) {
      for (int x = l.left; x <= l.right; ++x) {
        // Labels are found by their yellow alone, so each box must keep clear of the frame lines,
        // which are yellow too.
        if (PixelAt(x, y) == 14) ink.Add(x, y);
      }
    }
    ASSERT_GT(ink.count, 30) << l.text;
    // The comparisons with the box are strict, so at least one row or column stays free on every
    // side.
    EXPECT_GT(ink.top, l.top) << l.text << " touches the top line";
    EXPECT_LT(ink.bottom, l.bottom) << l.text << " touches the divider";
    EXPECT_GT(ink.left, l.left) << l.text;
    EXPECT_LT(ink.right, l.right) << l.text;
    EXPECT_LE(ink.right - ink.left + 1, 110) << l.text;
    EXPECT_NEAR((ink.left + ink.right) / 2.0, l.x, 2.0) << l.text;
    // The y and p of "Lucky Dip" hang below the baseline and pull the middle of the ink down, so
    // its height is not compared with the centre.
    if (!l.descends) {
      EXPECT_NEAR((ink.top + ink.bottom) / 2.0, l.y, 1.0) << l.text;
    }
    EXPECT_GE(ink.bottom - ink.top, 10) << l.text << " is too small to read";
  }
}

}  // namespace
