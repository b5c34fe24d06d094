/*
 * Checks the panels' viewports and what is drawn in them and on the board squares. The tests set
 * the player or square in gs, select a panel where the drawing depends on it, call one drawing
 * routine and then read pixels or the text log. Pixel checks use whole-screen coordinates, written
 * as panel or square corner plus offset, while Bar works from the selected panel's corner and is
 * clipped to it.
 */
#include "screen/panels.h"

#include "screen/graphics/graph.h"
#include "support/game_test.h"

namespace {

class PanelsTest : public GameTest {};

TEST_F(PanelsTest, SelectPanelIgnoresNumbersOutsideOneToSix) {
  SelectPanel(5);
  for (const int panel : {0, 7}) {
    SelectPanel(static_cast<std::uint8_t>(panel));
    SetFillStyle(SolidFill, 4);
    // The bar is larger than any panel, so the filled area shows which viewport is active: panel 5
    // must still be the one.
    Bar(0, 0, 1000, 1000);
    EXPECT_EQ(PixelAt(264, 210), 4);
    EXPECT_EQ(PixelAt(377, 210), 0) << "panel " << panel << " moved the viewport";
  }
}

TEST_F(PanelsTest, TextBelowAPanelIsCutOff) {
  SelectPanel(3);
  ClearPanel();
  SetFillStyle(SolidFill, 4);
  // The bar goes past the panel on all four sides, so clipping alone decides where it ends; row
  // 165 is the last one inside.
  Bar(-20, -20, 500, 500);
  EXPECT_EQ(PixelAt(322, 120), 14) << "the round box's left line is outside panel 3";
  EXPECT_EQ(PixelAt(400, 170), 14) << "the round box's bottom line is outside panel 3";
  EXPECT_EQ(PixelAt(400, 165), 4);
  EXPECT_EQ(PixelAt(400, 166), 0);
}

TEST_F(PanelsTest, SmallBoardDrawsOnlyItsSquaresAlongTheTop) {
  StartGame(1, 1);
  // One block is four squares, 64 pixels apart; a fifth would start at x 256.
  for (const int x : {0, 64, 128, 192}) EXPECT_EQ(PixelAt(x + 30, 25), 1) << x;
  EXPECT_EQ(PixelAt(256 + 30, 25), 0);
  EXPECT_EQ(PixelAt(576 + 30, 35 + 25), 0);
}

TEST_F(PanelsTest, StatusLineShowsTheAmountRightAlignedOnGreenOrRed) {
  StartGame(2, 4);
  host.ClearTextLog();
  SelectPanel(2);
  gs.currentPlayer = 1;
  gs.cash[1] = 0;
  DrawPlayerLine(15, 2);
  gs.currentPlayer = 2;
  gs.cash[2] = -150;
  DrawPlayerLine(14, 2);
  const auto& log = host.TextLog();
  // Each status line logs three texts, so entries 2 and 5 are the amounts.
  ASSERT_EQ(log.size(), 6u);
  EXPECT_EQ(log[2].text, "       0");
  EXPECT_EQ(log[2].color, 15);
  // The minus sign is not printed; a debt is told by the red area (4) instead of green (2).
  EXPECT_EQ(log[5].text, "     150");
  EXPECT_EQ(PixelAt(160 + 80, 105 + 0), 2);
  EXPECT_EQ(PixelAt(160 + 80, 105 + 10), 4);
  EXPECT_EQ(PixelAt(160 + 143, 105 + 10), 0) << "the amount area ends at x 142";
}

// The pointer right of the status line follows the turn: white while it is the player's, gone after.
TEST_F(PanelsTest, PointerMarksWhoseTurnItIs) {
  StartGame(2, 4);
  SelectPanel(2);
  // Player lines are 10 rows apart, and the probe reads the fifth row of a line.
  const auto pointerAt = [](int player) { return PixelAt(160 + 146, 105 + 10 * (player - 1) + 4); };
  gs.currentPlayer = 1;
  DrawPlayerLine(15, 2);
  EXPECT_EQ(pointerAt(1), 15);
  EXPECT_EQ(pointerAt(2), 0);
  // Redrawing the line in 14 takes the pointer away.
  DrawPlayerLine(14, 2);
  gs.currentPlayer = 2;
  DrawPlayerLine(15, 2);
  EXPECT_EQ(pointerAt(1), 0);
  EXPECT_EQ(pointerAt(2), 15);
  EXPECT_EQ(PixelAt(160 + 152, 105 + 10 + 4), 15) << "the pointer stays inside panel 2";
  MarkTurn(2, false);
  EXPECT_EQ(pointerAt(2), 0);
}

TEST_F(PanelsTest, BuildingsStripShowsOwnerAndTheRightFigure) {
  StartGame(2, 4);
  struct Case {
    int flats, hotels;
    const char* figure;
  };
  // Hotels take precedence over flats, 10 flats without a hotel show no figure, and 120 hotels
  // show only their first two digits.
  const Case cases[] = {{0, 0, nullptr}, {3, 0, "F:3"}, {9, 2, "H:2"}, {10, 0, nullptr}, {0, 120, "H:12"}};
  for (const auto& c : cases) {
    gs.owner[5] = 2;
    gs.flats[5] = static_cast<std::uint8_t>(c.flats);
    gs.hotels[5] = static_cast<std::uint8_t>(c.hotels);
    host.ClearTextLog();
    DrawSquareBuildings(5);
    const auto& log = host.TextLog();
    ASSERT_EQ(log.size(), c.figure ? 2u : 1u) << c.flats << "/" << c.hotels;
    EXPECT_EQ(log[0].text, std::string(1, '\2'));
    EXPECT_EQ(log[0].x, gs.squareX[5] + 2);
    EXPECT_EQ(log[0].y, gs.squareY[5] + 11);
    if (c.figure) {
      EXPECT_EQ(log[1].text, c.figure);
    }
  }
  // The token slot right of the strip is left alone.
  EXPECT_EQ(PixelAt(gs.squareX[5] + 55, gs.squareY[5] + 15), 1);
}

TEST_F(PanelsTest, MarksStandInTheirSlots) {
  StartGame(3, 4);
  gs.currentPlayer = 3;
  gs.currentSquare = 12;
  SelectPanel(1);
  host.ClearTextLog();
  DrawPlayerMark(14);
  DrawPublicMark(12, 14);
  const auto& log = host.TextLog();
  ASSERT_EQ(log.size(), 2u);
  // Square 12 has its corner at (576, 70), so the two marks are at different offsets in one square
  // and do not share a slot.
  EXPECT_EQ(log[0].x, 576 + 22);
  EXPECT_EQ(log[0].y, 70 + 23);
  EXPECT_EQ(log[1].text, std::string(1, '\n'));
  EXPECT_EQ(log[1].x, 576 + 52);
  EXPECT_EQ(log[1].y, 70 + 11);
}

}  // namespace
