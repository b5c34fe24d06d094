/*
 * Checks that a throw's total, and the faces left on the screen, come from the last frame of the
 * rolling dice, and that each frame takes 100 ms.
 */
#include "rules/dice.h"

#include <gtest/gtest.h>

#include "rules/throws.h"
#include "support/game_test.h"

namespace {

using DiceTest = GameTest;

TEST_F(DiceTest, LastFrameCountsAndItsFacesStayOnScreen) {
  QueueFinalThrow(random, 6, 5);
  const auto start = host.Now();
  ThrowDice(20);
  EXPECT_EQ(gs.diceTotal, 11);
  EXPECT_EQ(host.Now() - start, 2000u);
  EXPECT_EQ(random.Left(), 0u);
  EXPECT_EQ(PixelAt(203 + 1, 177 + 1), 15);
  EXPECT_EQ(PixelAt(203 + 46, 230 + 42), 15);
  // A face is 47 pixels wide and 43 high, so the offset 46, 42 is its last pixel and 47, 43 lies
  // just outside.
  EXPECT_EQ(PixelAt(203 + 47, 177 + 43), 0) << "face clipped to its viewport";
  // The last frame's pips: six on die 1, then five on die 2, each a ring at its place on the face.
  const auto& log = host.TextLog();
  ASSERT_GE(log.size(), 11u);
  const std::pair<int, int> expected[] = {{11, 8}, {31, 8}, {11, 18}, {31, 18}, {11, 28}, {31, 28},
                                          {11, 8}, {31, 8}, {21, 18}, {11, 28}, {31, 28}};
  for (std::size_t k = 0; k < 11; ++k) {
    const DrawnText& pip = log[log.size() - 11 + k];
    const int faceY = k < 6 ? 177 : 230;
    EXPECT_EQ(pip.text, "\x09") << k;
    EXPECT_EQ(pip.x, 203 + expected[k].first) << k;
    EXPECT_EQ(pip.y, faceY + expected[k].second) << k;
    EXPECT_EQ(pip.color, 1) << k;
  }

  // The queued values must cover as many frames as are thrown, here 5. They add 500 ms to the 2000
  // of the first throw.
  QueueFinalThrow(random, 1, 1, 5);
  ThrowDice(5);
  EXPECT_EQ(gs.diceTotal, 2);
  EXPECT_EQ(host.Now() - start, 2500u);
}

}  // namespace
