/*
 * Checks the drawing routines by the pixels they leave in the framebuffer. Most tests draw in a
 * colour found nowhere else on the screen, then count that colour and take its bounding box, so a
 * missing or stray pixel changes the result. Colour, line style, text style and viewport are
 * shared state that stays set between calls, which is why loops call InitGraph again for each
 * case. The last tests check the game's own screen: a square, the round box and a clipped panel.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>

#include "platform/headless/headless_host.h"
#include "screen/graphics/fonts.h"
#include "screen/graphics/framebuffer.h"
#include "screen/graphics/graph.h"
#include "screen/panels.h"
#include "support/game_test.h"

namespace {

// Returns the stored colour index, not the colour shown: index 0 stays 0 whatever the background
// colour is. Coordinates are those of the screen, not of the viewport, and must lie on it.
int Pixel(int x, int y) {
  return Screen().pixels[static_cast<std::size_t>(y * kScreenWidth + x)];
}

// The pixels of one colour on the whole screen: their bounding box and number.
struct Ink {
  // The inverted limits let the first matching pixel set all four sides. If the colour is absent
  // they stay inverted and count stays 0.
  int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN, count = 0;
};

Ink InkOf(int color) {
  Ink ink;
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      if (Pixel(x, y) != color) continue;
      ink.left = std::min(ink.left, x);
      ink.right = std::max(ink.right, x);
      ink.top = std::min(ink.top, y);
      ink.bottom = std::max(ink.bottom, y);
      ++ink.count;
    }
  }
  return ink;
}

// A fresh screen with the library's own defaults: whole screen, colour 15, thin lines, left/top text.
class RasterTest : public ::testing::Test {
 protected:
  void SetUp() override { InitGraph(3, 1, ""); }

  HeadlessHost host;
};

TEST_F(RasterTest, BarIsInclusiveWhicheverCornerComesFirst) {
  struct Case {
    int x1, y1, x2, y2;
  };
  for (const Case c : {Case{10, 20, 12, 22}, Case{12, 22, 10, 20}, Case{5, 5, 5, 5}}) {
    // Without a fresh screen, the bars of earlier cases would still be counted, as they have the
    // same colour.
    InitGraph(3, 1, "");
    SetFillStyle(SolidFill, 4);
    Bar(c.x1, c.y1, c.x2, c.y2);
    const Ink ink = InkOf(4);
    EXPECT_EQ(ink.left, std::min(c.x1, c.x2));
    EXPECT_EQ(ink.right, std::max(c.x1, c.x2));
    EXPECT_EQ(ink.top, std::min(c.y1, c.y2));
    EXPECT_EQ(ink.bottom, std::max(c.y1, c.y2));
    // Both end pixels belong to the bar, hence the + 1: columns 10 to 12 and rows 20 to 22 make 3
    // * 3 = 9 pixels, and a bar from a point to itself makes one.
    EXPECT_EQ(ink.count, (std::abs(c.x2 - c.x1) + 1) * (std::abs(c.y2 - c.y1) + 1));
  }
}

// Rows are filled in stores of fixed sizes: every width fills exactly its pixels, at any position.
TEST_F(RasterTest, BarsOfEveryWidthFillExactlyTheirPixels) {
  for (int width = 1; width <= 100; ++width) {
    // Three starts near the left edge vary the alignment of the row's first pixel. The fourth
    // makes the bar end exactly in column 639, where one pixel too many would run into the next
    // row.
    for (const int x : {0, 3, 7, 640 - width}) {
      InitGraph(3, 1, "");
      SetFillStyle(SolidFill, 4);
      Bar(x, 10, x + width - 1, 11);
      const Ink ink = InkOf(4);
      ASSERT_EQ(ink.count, 2 * width) << "width " << width << " at " << x;
      ASSERT_EQ(ink.left, x) << "width " << width;
      ASSERT_EQ(ink.right, x + width - 1) << "width " << width;
    }
  }
}

TEST_F(RasterTest, ThickLinesAreThreePixelsCentredOnTheIdealLine) {
  struct Case {
    int x1, y1, x2, y2, thickness;
    Ink expected;
  };
  // A thick line has three pixels for each step along its longer axis and is not lengthened at its
  // ends. From (60, 60) to (80, 70) that is 21 columns of 3, or 63 pixels, and the box grows by
  // one row above and below but not sideways. The vertical line has 11 rows of 3, or 33.
  const Case cases[] = {
      {10, 50, 30, 50, ThickWidth, {10, 49, 30, 51, 63}},  // horizontal: rows y-1..y+1
      {40, 10, 40, 20, ThickWidth, {39, 10, 41, 20, 33}},  // vertical: columns x-1..x+1
      {60, 60, 80, 70, ThickWidth, {60, 59, 80, 71, 63}},  // shallow: spread across y
      {90, 60, 95, 80, ThickWidth, {89, 60, 96, 80, 63}},  // steep: spread across x
      {10, 50, 30, 50, 1, {10, 50, 30, 50, 21}},
      {30, 90, 10, 90, ThickWidth, {10, 89, 30, 91, 63}},  // drawn right to left
  };
  for (const Case& c : cases) {
    InitGraph(3, 1, "");
    SetColor(14);
    SetLineStyle(SolidLn, 0, c.thickness);
    Line(c.x1, c.y1, c.x2, c.y2);
    const Ink ink = InkOf(14);
    EXPECT_EQ(ink.left, c.expected.left) << c.x1 << "," << c.y1 << "-" << c.x2 << "," << c.y2;
    EXPECT_EQ(ink.top, c.expected.top) << c.x1 << "," << c.y1 << "-" << c.x2 << "," << c.y2;
    EXPECT_EQ(ink.right, c.expected.right) << c.x1 << "," << c.y1 << "-" << c.x2 << "," << c.y2;
    EXPECT_EQ(ink.bottom, c.expected.bottom) << c.x1 << "," << c.y1 << "-" << c.x2 << "," << c.y2;
    EXPECT_EQ(ink.count, c.expected.count) << c.x1 << "," << c.y1 << "-" << c.x2 << "," << c.y2;
  }
}

TEST_F(RasterTest, ThickRectangleIsAClosedBandWithSquareCorners) {
  SetColor(14);
  SetLineStyle(SolidLn, 0, ThickWidth);
  SetLineStyle(SolidLn, 0, 2);  // not a thickness the library knows: ignored
  Rectangle(150, 130, 100, 100);
  const Ink ink = InkOf(14);
  EXPECT_EQ(ink.left, 99);
  EXPECT_EQ(ink.top, 99);
  EXPECT_EQ(ink.right, 151);
  EXPECT_EQ(ink.bottom, 131);
  // The outer box spans 99 to 151 by 99 to 131, 53 * 33, and the hole 102 to 148 by 102 to 128, 47
  // * 27, which leaves 480 pixels. Four separate thick lines would give 476, as none of them
  // reaches a corner pixel such as (99, 99).
  EXPECT_EQ(ink.count, 53 * 33 - 47 * 27) << "every pixel of the band, corners included, and nothing inside";
}

TEST_F(RasterTest, DrawingIsRelativeToTheViewportAndCutAtItsEdges) {
  SetFillStyle(SolidFill, 4);
  // With the whole screen in colour 4, a pixel of another colour outside the viewport can only
  // come from the drawing below.
  Bar(0, 0, kScreenWidth - 1, kScreenHeight - 1);
  const Framebuffer before = Screen();
  SetViewPort(100, 100, 149, 139, true);
  SetColor(14);
  SetLineStyle(SolidLn, 0, ThickWidth);
  SetFillStyle(SolidFill, 1);
  // On the screen this is (140, 70)-(180, 110), of which only columns 140 to 149 and rows 100 to
  // 110 lie inside the viewport.
  Bar(40, -30, 80, 10);
  Line(-20, 20, 70, 20);
  SetTextStyle(DefaultFont, 0, 2);
  // The text starts at screen column 92, and its blocks are 16 pixels wide at size 2. The left
  // edge therefore cuts through the first block, whose right half must still appear from column
  // 100.
  OutTextXY(-8, 30, "\xDB\xDB\xDB\xDB");
  SetTextStyle(TriplexFont, 0, 4);
  OutTextXY(30, -10, "Round");

  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      if (x >= 100 && x <= 149 && y >= 100 && y <= 139) continue;
      ASSERT_EQ(Pixel(x, y), 4) << "drawn outside the viewport at " << x << "," << y;
    }
  }
  EXPECT_NE(Screen().pixels, before.pixels);
  EXPECT_EQ(Pixel(140, 100), 1) << "the bar's corner (40, -30) is relative to the viewport";
  EXPECT_EQ(Pixel(149, 110), 1);
  EXPECT_EQ(Pixel(139, 111), 4);
  // The line runs along row 120 and is three thick, so rows 119 and 121 are its outer rows at the
  // viewport's left edge.
  EXPECT_EQ(Pixel(100, 119), 14);
  EXPECT_EQ(Pixel(100, 121), 14);
  EXPECT_EQ(Pixel(100, 130), 14) << "the cut-off text still shows its visible part";

  SetViewPort(100, 100, 149, 139, false);
  // The viewport's origin still applies: columns 60 to 70 become 160 to 170, beyond its right edge
  // at 149.
  Bar(60, 0, 70, 0);
  EXPECT_EQ(Pixel(165, 100), 1) << "without clipping a drawing goes past the viewport";
}

TEST_F(RasterTest, ClearViewPortFillsOnlyTheViewportWithIndexZero) {
  SetFillStyle(SolidFill, 4);
  Bar(0, 0, kScreenWidth - 1, kScreenHeight - 1);
  // Clipping is off here, yet the clear must still stop at the viewport's edges. Both edges count,
  // so the area is 500 - 327 + 1 = 174 by 165 - 106 + 1 = 60.
  SetViewPort(327, 106, 500, 165, false);
  ClearViewPort();
  const Ink cleared = InkOf(0);
  EXPECT_EQ(cleared.left, 327);
  EXPECT_EQ(cleared.top, 106);
  EXPECT_EQ(cleared.right, 500);
  EXPECT_EQ(cleared.bottom, 165);
  EXPECT_EQ(cleared.count, 174 * 60);
}

TEST_F(RasterTest, PaletteIsEgaAndBackgroundColourChangesWhatIndexZeroShows) {
  struct Case {
    std::uint8_t index;
    std::uint32_t rgb;
  };
  // This must be a reference to the live screen. A copy would not see the background colour set
  // further down.
  const Framebuffer& screen = Screen();
  for (const Case c : {Case{1, 0x0000AA}, Case{2, 0x00AA00}, Case{4, 0xAA0000}, Case{6, 0xAA5500},
                       Case{14, 0xFFFF55}, Case{15, 0xFFFFFF}}) {
    EXPECT_EQ(ShownColor(screen, c.index), c.rgb) << int{c.index};
  }
  EXPECT_EQ(ShownColor(screen, 0), 0x000000u);
  SetFillStyle(SolidFill, 4);
  Bar(0, 0, 9, 9);
  ClearViewPort();
  SetBkColor(2);
  EXPECT_EQ(Pixel(5, 5), 0) << "SetBkColor repaints nothing in the framebuffer";
  EXPECT_EQ(ShownColor(screen, 0), 0x00AA00u) << "cleared areas show green";
  EXPECT_EQ(ShownColor(screen, 2), 0x00AA00u);
  EXPECT_EQ(ShownColor(screen, 4), 0xAA0000u) << "only index 0 follows the background";
}

TEST_F(RasterTest, TextSetsOnlyGlyphPixelsAndErasesWhenDrawnAgainBeneath) {
  for (const int font : {DefaultFont, TriplexFont, SmallFont, GothicFont}) {
    InitGraph(3, 1, "");
    SetFillStyle(SolidFill, 1);
    Bar(0, 0, 199, 99);
    SetTextStyle(font, 0, 3);
    SetColor(14);
    OutTextXY(10, 20, "Lucky \x01");
    const Ink text = InkOf(14);
    EXPECT_GT(text.count, 20) << "font " << font;
    // The bar has 20000 pixels. A text that painted its cell's background or spilled past the bar
    // would make the sum differ.
    EXPECT_EQ(InkOf(1).count + text.count, 200 * 100) << "font " << font << " touched the background";
    SetColor(1);
    // Erasing works only with the same text, font, size and position, so that exactly the same
    // glyph pixels are set again.
    OutTextXY(10, 20, "Lucky \x01");
    EXPECT_EQ(InkOf(1).count, 200 * 100) << "font " << font << " left pixels when erased";
  }
}

// The 8 x 8 font is drawn straight into the framebuffer: the same pixels as the font's glyphs plotted one
// by one and cut to the clip, inside a viewport, across each of its edges and at the screen's edges.
TEST_F(RasterTest, TheDefaultFontSetsExactlyItsGlyphPixelsWithinTheClip) {
  struct Case {
    int left, top, right, bottom;
    bool clip;
    int x, y, size;
  };
  // Positions are relative to the viewport. For example, (-604, -345) in the viewport at (600,
  // 340) starts at (-4, -5), across the screen's top left corner. At (60, 45) the text runs over
  // both the right and the bottom edge of its viewport.
  const Case cases[] = {
      {100, 100, 199, 149, true, 10, 10, 1},      {100, 100, 199, 149, true, -5, -3, 1},
      {100, 100, 199, 149, true, 60, 45, 1},      {100, 100, 199, 149, true, -7, 40, 2},
      {100, 100, 199, 149, true, 70, -9, 3},      {0, 0, 639, 349, false, 600, 345, 1},
      {600, 340, 639, 349, false, -604, -345, 2}, {100, 100, 199, 149, false, 90, 45, 1},
  };
  struct Reference {
    std::array<std::uint8_t, kScreenWidth * kScreenHeight> pixels{};
    int left, top, right, bottom;
  };
  for (const Case& c : cases) {
    InitGraph(3, 1, "");
    SetViewPort(c.left, c.top, c.right, c.bottom, c.clip);
    SetTextStyle(DefaultFont, 0, c.size);
    SetColor(14);
    const std::string text = "Aq$\x01\xDB\x09g";
    OutTextXY(c.x, c.y, text);
    Reference expected;
    // Without clipping the limit is the whole screen, not none at all: pixels beyond it must be
    // dropped.
    expected.left = c.clip ? c.left : 0;
    expected.top = c.clip ? c.top : 0;
    expected.right = c.clip ? c.right : kScreenWidth - 1;
    expected.bottom = c.clip ? c.bottom : kScreenHeight - 1;
    // Plots the same text one pixel at a time in screen coordinates, so the viewport's corner is
    // added to the position by hand. The lambda captures nothing and reaches the expected picture
    // through the context pointer.
    DrawFontText(
        DefaultFont, c.size, c.x + c.left, c.y + c.top, text,
        [](void* context, int x, int y) {
          auto& r = *static_cast<Reference*>(context);
          if (x >= r.left && x <= r.right && y >= r.top && y <= r.bottom)
            r.pixels[static_cast<std::size_t>(y * kScreenWidth + x)] = 14;
        },
        &expected);
    EXPECT_EQ(Screen().pixels, expected.pixels) << "text at " << c.x << "," << c.y << " size " << c.size;
  }
}

// The point is where the chosen side or middle of the 32 x 16 box goes. Centred, the box starts at
// 200 - 16 = 184 and 100 - 8 = 92; right and bottom justified, at 200 - 32 = 168 and 100 - 16 =
// 84.
TEST_F(RasterTest, JustificationPlacesTheTextBoxAroundThePoint) {
  struct Case {
    int horizontal, vertical, left, top;
  };
  // Two full blocks of the 8 x 8 font at size 2 fill their 32 x 16 box exactly.
  const Case cases[] = {{LeftText, TopText, 200, 100},
                        {CenterText, CenterText, 184, 92},
                        {RightText, BottomText, 168, 84},
                        {CenterText, TopText, 184, 100},
                        {LeftText, CenterText, 200, 92}};
  for (const Case& c : cases) {
    InitGraph(3, 1, "");
    SetTextStyle(DefaultFont, 0, 2);
    SetTextJustify(c.horizontal, c.vertical);
    SetTextJustify(7, -1);  // out of range: ignored
    OutTextXY(200, 100, "\xDB\xDB");
    const Ink ink = InkOf(15);
    EXPECT_EQ(ink.left, c.left) << c.horizontal << "/" << c.vertical;
    EXPECT_EQ(ink.top, c.top) << c.horizontal << "/" << c.vertical;
    EXPECT_EQ(ink.right, c.left + 31) << c.horizontal << "/" << c.vertical;
    EXPECT_EQ(ink.bottom, c.top + 15) << c.horizontal << "/" << c.vertical;
    EXPECT_EQ(ink.count, 32 * 16);
  }
}

class ScreenLayoutTest : public GameTest {};

TEST_F(ScreenLayoutTest, SquareOutlineIsABandAroundTheBlueBox) {
  StartGame(6, 16);
  // The expected rows and columns follow from this corner, (64, 35): the outline shows in rows 34,
  // 35, 67 and 68 and in columns 63, 64, 126 and 127. The fill begins directly inside it.
  const int x = gs.squareX[37], y = gs.squareY[37];
  ASSERT_EQ(x, 64);
  ASSERT_EQ(y, 35);
  for (int column = x - 1; column <= x + 63; ++column) {
    for (const int row : {y - 1, y, y + 32, y + 33})
      EXPECT_EQ(PixelAt(column, row), 14) << column << "," << row;
  }
  for (int row = y - 1; row <= y + 33; ++row) {
    for (const int column : {x - 1, x, x + 62, x + 63})
      EXPECT_EQ(PixelAt(column, row), 14) << column << "," << row;
  }
  for (int i = 1; i <= 61; ++i)
    EXPECT_EQ(PixelAt(x + i, y + 31), 1) << "bottom row of the fill at x " << x + i;
  for (int i = 1; i <= 31; ++i)
    EXPECT_EQ(PixelAt(x + 1, y + i), 1) << "left column of the fill at y " << y + i;
}

TEST_F(ScreenLayoutTest, RoundBoxIsOutlinedAndDividedWithTheRestLeftGreen) {
  // The outline (321, 71)-(505, 170) and the divider (326, 100)-(500, 100), 3 pixels thick.
  for (int x = 320; x <= 506; ++x) {
    for (const int y : {70, 71, 72, 169, 170, 171}) EXPECT_EQ(PixelAt(x, y), 14) << x << "," << y;
  }
  for (int y = 70; y <= 171; ++y) {
    for (const int x : {320, 321, 322, 504, 505, 506}) EXPECT_EQ(PixelAt(x, y), 14) << x << "," << y;
  }
  for (int x = 326; x <= 500; ++x) {
    for (const int y : {99, 100, 101}) EXPECT_EQ(PixelAt(x, y), 14) << x << "," << y;
  }
  // The divider is not lengthened at its ends, so three columns on either side stay free between
  // it and the outline.
  for (const int x : {323, 324, 325, 501, 502, 503}) EXPECT_EQ(PixelAt(x, 100), 0) << x;
  for (int y = 102; y <= 168; ++y) {
    for (int x = 323; x <= 503; ++x) ASSERT_EQ(PixelAt(x, y), 0) << x << "," << y;
  }
}

TEST_F(ScreenLayoutTest, NothingLeavesAClippedPanel) {
  StartGame(6, 16);
  // A copy, taken after the board is drawn, so that only what is drawn from here on counts as a
  // change.
  const Framebuffer before = Screen();
  SelectPanel(6);
  SetFillStyle(SolidFill, 4);
  Bar(-50, 20, 300, 30);
  SetColor(15);
  Line(-40, -40, 200, 200);
  // Starts at (490, 270) on the screen, close enough to the panel's corner at (503, 273) to be cut
  // on the right and at the bottom.
  OutTextXY(100, 60, "Title Deed");
  SetTextStyle(GothicFont, 0, 3);
  OutTextXY(-20, -5, "Title Deed");
  SetTextStyle(DefaultFont, 0, 1);
  int changed = 0;
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      const std::size_t at = static_cast<std::size_t>(y * kScreenWidth + x);
      if (Screen().pixels[at] == before.pixels[at]) continue;
      ASSERT_TRUE(x >= 390 && x <= 503 && y >= 210 && y <= 273)
          << "changed outside panel 6 at " << x << "," << y;
      ++changed;
    }
  }
  // The bar alone covers the panel's full width of 114 pixels in the 11 rows from 20 to 30. The
  // line and the texts can only add to that.
  EXPECT_GE(changed, 114 * 11);
}

}  // namespace
