/*
 * Checks start-up and shut-down on the simulated host: the board that start-up leaves in gs, the
 * exit handler, and two ways a start can fail. The first two tests use the start already made by
 * the fixture, while the failure tests undo it with ShutDown, break one condition and call StartUp
 * again. A failed start shows as a ProgramHalt carrying a code and a report.
 */
#include "flow/startup.h"

#include <filesystem>

#include "data/halt.h"
#include "support/game_test.h"

namespace {

class StartUpTest : public GameTest {};

TEST_F(StartUpTest, PlacesAllSquaresAlongTheSpiralAndValuesThem) {
  struct Corner {
    int square, x, y;
  };
  // Squares at the turns, with steps of 64 across and 35 down: square 10 is at 9 * 64 = 576, and
  // 37 opens the next ring inward.
  const Corner corners[] = {{1, 0, 0},      {10, 576, 0},  {11, 576, 35}, {18, 576, 280},
                            {19, 576, 315}, {28, 0, 315},  {29, 0, 280},  {36, 0, 35},
                            {37, 64, 35},   {44, 512, 35}, {45, 512, 70}, {51, 512, 280},
                            {52, 448, 280}, {58, 64, 280}, {59, 64, 245}, {64, 64, 70}};
  for (const auto& c : corners) {
    EXPECT_EQ(gs.squareX[c.square], c.x) << "square " << c.square;
    EXPECT_EQ(gs.squareY[c.square], c.y) << "square " << c.square;
  }
  EXPECT_EQ(gs.baseValue[1], 20);
  EXPECT_EQ(gs.baseValue[4], 20);
  EXPECT_EQ(gs.baseValue[5], 25);
  // Fits 5 more per group of four squares: 20 + 5 * (63 / 4) = 95.
  EXPECT_EQ(gs.baseValue[64], 95);
  EXPECT_EQ(gs.playerName[0].str(), "The Bank");
  EXPECT_EQ(gs.streetName[1].str(), "Acorn Lane");
}

TEST_F(StartUpTest, ShutDownRunsOnceAsTheExitHandler) {
  ASSERT_EQ(exitHandler, &ShutDown);
  EXPECT_TRUE(host.GraphicsOpen());
  RunExitHandler();
  EXPECT_FALSE(host.GraphicsOpen());
  EXPECT_EQ(exitHandler, nullptr);
}

TEST_F(StartUpTest, MissingStreetsFileStopsBeforeGraphics) {
  ShutDown();
  std::filesystem::remove("STREETS.DAT");
  try {
    StartUp();
    FAIL() << "StartUp went on without STREETS.DAT";
  } catch (const ProgramHalt& halt) {
    EXPECT_EQ(halt.code, 2);
    EXPECT_EQ(halt.report, "Runtime error 2 at reading STREETS.DAT");
  }
  EXPECT_FALSE(host.GraphicsOpen());
}

TEST_F(StartUpTest, NoDisplayIsAGraphicsError) {
  ShutDown();
  host.FailOpen("no display");
  try {
    StartUp();
    FAIL() << "StartUp went on without graphics";
  } catch (const ProgramHalt& halt) {
    EXPECT_EQ(halt.code, 1);
    EXPECT_EQ(halt.report, "Graphics Error ! Graphics hardware not detected (no display)");
  }
}

}  // namespace
