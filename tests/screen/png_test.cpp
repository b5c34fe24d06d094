/*
 * Checks that WriteScreenPng saves the screen as it is shown and deals properly with existing
 * files and bad paths. The files are read back with ReadPng, whose empty result means success.
 */
#include "screen/graphics/png.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "e2e/png_read.h"
#include "screen/graphics/graph.h"
#include "support/game_test.h"

namespace fs = std::filesystem;

class PngTest : public GameTest {};

TEST_F(PngTest, WritesTheScreenInTheColoursShown) {
  SetFillStyle(SolidFill, 1);
  Bar(600, 300, 639, 349);
  ASSERT_TRUE(WriteScreenPng(Screen(), "shot.png"));

  PngImage image;
  ASSERT_EQ(ReadPng("shot.png", image), "");
  ASSERT_EQ(image.width, 640u);
  ASSERT_EQ(image.height, 350u);
  ASSERT_EQ(image.palette.size(), 16u);
  // Entry 0 is compared with the green on show, not with kEgaPalette like the other fifteen.
  EXPECT_EQ(image.palette[0], 0x00AA00u) << "index 0 shows the background colour";
  for (std::size_t i = 1; i < 16; ++i) EXPECT_EQ(image.palette[i], kEgaPalette[i]) << "palette entry " << i;

  struct Probe {
    std::uint32_t x, y, rgb;
  };
  // Points on both sides of an edge, such as x 319 and 320, would reveal an image shifted by one
  // pixel.
  for (const Probe& p : {Probe{0, 0, 0x00AA00}, Probe{321, 120, 0xFFFF55}, Probe{320, 120, 0xFFFF55},
                         Probe{319, 120, 0x00AA00}, Probe{600, 300, 0x0000AA}, Probe{639, 349, 0x0000AA},
                         Probe{599, 349, 0x00AA00}}) {
    EXPECT_EQ(image.RgbAt(p.x, p.y), p.rgb) << "pixel (" << p.x << ", " << p.y << ")";
  }
  EXPECT_EQ(image.IndexAt(0, 0), 0) << "indices are kept, not only colours";

  ASSERT_TRUE(image.hasPhys);
  EXPECT_EQ(image.physUnit, 0) << "aspect only, no physical unit";
  // Multiplying crosswise keeps the ratio in whole numbers: physX to physY must be 48 to 35, since
  // 640 / 48 to 350 / 35 is 4 to 3.
  EXPECT_EQ(3ull * 640 * image.physY, 4ull * 350 * image.physX) << "640 x 350 pixels should show at 4:3";
}

TEST_F(PngTest, ReplacesAFileWholeAndFailsCleanly) {
  { std::ofstream("shot.png") << "old"; }
  ASSERT_TRUE(WriteScreenPng(Screen(), "shot.png"));
  PngImage image;
  EXPECT_EQ(ReadPng("shot.png", image), "");

  EXPECT_FALSE(WriteScreenPng(Screen(), "missing/shot.png"));
  // After the failed write nothing new, such as a half-written file, may remain in the directory.
  for (const auto& entry : fs::directory_iterator(".")) {
    EXPECT_TRUE(entry.path().filename() == "shot.png" || entry.path().filename() == "STREETS.DAT")
        << "left behind: " << entry.path();
  }
}
