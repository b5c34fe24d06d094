/*
 * Checks that WithNotice returns a copy of the screen with a bar and one line of text across its
 * foot, keeping the background colour and leaving the screen passed in unchanged.
 */
#include "screen/graphics/screen_notice.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

int At(const Framebuffer& screen, int x, int y) {
  return screen.pixels[static_cast<std::size_t>(y * kScreenWidth + x)];
}

TEST(ScreenNoticeTest, DrawsTheLineOverTheFootOfACopy) {
  Framebuffer screen;
  // Colour 1 is neither the bar's 4 nor the text's 15, so picture, bar and text can be told apart.
  screen.pixels.fill(1);
  screen.backgroundColor = 2;
  const Framebuffer shown = WithNotice(screen, "Screenshot not saved: screen0001.png");
  EXPECT_EQ(shown.backgroundColor, 2);
  EXPECT_EQ(At(shown, 0, kNoticeTop - 1), 1) << "the picture above the notice is the screen's";
  EXPECT_EQ(At(shown, 639, kScreenHeight - 1), 4) << "the bar spans the foot";
  const auto row = shown.pixels.begin() + (kNoticeTop + 4) * kScreenWidth;
  EXPECT_GT(std::count(row, row + kScreenWidth, 15), 20) << "the text is drawn in white";
  EXPECT_TRUE(std::all_of(screen.pixels.begin(), screen.pixels.end(), [](int p) { return p == 1; }))
      << "the game's screen is untouched";
}

TEST(ScreenNoticeTest, ALongTextIsCutAtTheRightEdge) {
  // So many letters cannot fit in 640 columns. The excess must be dropped without reaching the
  // picture's top left corner.
  const Framebuffer shown = WithNotice(Framebuffer{}, std::string(200, 'W'));
  EXPECT_EQ(At(shown, 0, 0), 0);
}

}  // namespace
