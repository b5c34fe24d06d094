/*
 * Renders the text screen into an image of four bytes a pixel and checks glyph shapes, colours and
 * places, and the colour the cursor takes. The tests write through the ordinary text routines on a
 * headless host, then Image() draws what the screen holds at that moment, so later writes do not
 * show in it.
 */
#include "platform/webtext/text_image.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless/headless_text_host.h"

namespace {

constexpr std::uint32_t kBlue = 0x0000AA, kYellow = 0xFFFF55, kBlack = 0x000000, kGrey = 0xAAAAAA;

// Pixels lie row by row, so (2, 0) starts at byte 8. The opacity check sits here so that each
// pixel a test reads is covered by it.
std::uint32_t Rgb(const std::vector<std::uint8_t>& image, int width, int x, int y) {
  const std::size_t at = (static_cast<std::size_t>(y) * width + x) * 4;
  EXPECT_EQ(image[at + 3], 0xFF) << "opaque at (" << x << ", " << y << ")";
  return static_cast<std::uint32_t>(image[at]) << 16 | image[at + 1] << 8 | image[at + 2];
}

// A cell's 16 rows as '#' for ink and '.' for paper.
std::vector<std::string> CellArt(const std::vector<std::uint8_t>& image, int width, int left, int top,
                                 std::uint32_t ink) {
  std::vector<std::string> rows;
  for (int y = top; y < top + kTextGlyphHeight; ++y) {
    std::string row;
    // Any colour other than the ink counts as paper, so a wrong background does not show here and
    // needs a check of its own.
    for (int x = left; x < left + kTextGlyphWidth; ++x) row += Rgb(image, width, x, y) == ink ? '#' : '.';
    rows.push_back(row);
  }
  return rows;
}

const std::vector<std::string> kLetterA = {
    "........", "........", "...#....", "..###...", ".##.##..", "##...##.", "##...##.", "#######.",
    "##...##.", "##...##.", "##...##.", "##...##.", "........", "........", "........", "........"};

class TextImageTest : public ::testing::Test {
 protected:
  std::vector<std::uint8_t> Image() const {
    std::vector<std::uint8_t> image(kTextImageBytes);
    DrawTextImage(TextScreen(), image);
    return image;
  }
  HeadlessTextHost host;
};

// A cell is 8 by 16 pixels and GotoXY counts from 1: column 80, row 24 starts at (632, 368), and
// column 40, row 12 at (312, 176).
TEST_F(TextImageTest, CellsAreTheVgaGlyphsInTheirColoursAtTheirPlaces) {
  TextBackground(1);
  TextColor(14);
  GotoXY(1, 1);
  Write("A");
  GotoXY(80, 24);
  Write("A");  // the last column (a write in the last cell would scroll the screen)
  GotoXY(1, 25);
  Write("A");
  GotoXY(40, 12);
  Write(std::string{'\xDB', ' ', '\x03'});  // full block, blank, heart
  const std::vector<std::uint8_t> image = Image();

  EXPECT_EQ(CellArt(image, kTextImageWidth, 0, 0, kYellow), kLetterA);
  EXPECT_EQ(CellArt(image, kTextImageWidth, 632, 368, kYellow), kLetterA);
  EXPECT_EQ(CellArt(image, kTextImageWidth, 0, 384, kYellow), kLetterA);
  EXPECT_EQ(Rgb(image, kTextImageWidth, 2, 0), kBlue);
  for (int y = 176; y < 192; ++y) {
    for (int x = 312; x < 320; ++x) ASSERT_EQ(Rgb(image, kTextImageWidth, x, y), kYellow) << x << ", " << y;
    for (int x = 320; x < 328; ++x) ASSERT_EQ(Rgb(image, kTextImageWidth, x, y), kBlue) << x << ", " << y;
  }
  const std::vector<std::string> heart = CellArt(image, kTextImageWidth, 328, 176, kYellow);
  EXPECT_EQ(heart[4], ".##.##..");
  EXPECT_EQ(heart[11], "...#....");
  // Cells never written keep the new screen's grey on black.
  EXPECT_EQ(Rgb(image, kTextImageWidth, 8, 0), kBlack);
}

TEST_F(TextImageTest, OnlyTheLowThreeBitsOfTheBackgroundCount) {
  // 9 is 1001 in binary; its low three bits leave 1, blue.
  TextBackground(9);  // bright blue as a background is the plain one, as on the PC with blinking on
  TextColor(7);
  ClrScr();
  const std::vector<std::uint8_t> image = Image();
  EXPECT_EQ(Rgb(image, kTextImageWidth, 0, 0), kBlue);
  EXPECT_EQ(Rgb(image, kTextImageWidth, 639, 399), kBlue);
}

TEST_F(TextImageTest, TheCursorTakesTheTextColourOfTheCellItStandsOn) {
  TextBackground(1);
  TextColor(14);
  GotoXY(30, 10);
  Write("A");
  // Changes the colour in force but not the cell already written. Writing moved the cursor on, so
  // it has to be put back on the A.
  TextColor(12);
  GotoXY(30, 10);
  EXPECT_EQ(CursorColour(TextScreen()), kYellow) << "not the colour in force";
  GotoXY(31, 10);  // a cell never written: grey on black
  EXPECT_EQ(CursorColour(TextScreen()), kGrey);
}

}  // namespace
