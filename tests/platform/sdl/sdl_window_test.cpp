/*
 * Checks the arithmetic behind the SDL window, without opening one: where the picture goes in the
 * output, how large the window starts, and how colour indices become ARGB pixels. The picture is
 * always shown at 4:3, although its 640 x 350 pixels have another shape.
 */
#include "platform/sdl/sdl_window.h"

#include <gtest/gtest.h>

TEST(SdlWindowTest, PlacesTheScreenAt4To3WithWholeFactorsAtLeastTheShownSize) {
  struct Case {
    int outputWidth, outputHeight;
    SDL_Rect shown;
    int upWidth, upHeight;
  };
  // For 1280 x 1024 the height is 1280 * 3 / 4 = 960, centred by (1024 - 960) / 2 = 32. The
  // enlarged size takes the smallest whole factors that cover this: 2 * 640 = 1280 and 3 * 350 =
  // 1050.
  const Case cases[] = {
      {640, 480, {0, 0, 640, 480}, 640, 700},         {1440, 1080, {0, 0, 1440, 1080}, 1920, 1400},
      {1920, 1080, {240, 0, 1440, 1080}, 1920, 1400}, {1280, 1024, {0, 32, 1280, 960}, 1280, 1050},
      {1281, 961, {0, 0, 1281, 960}, 1920, 1050},     {3840, 2160, {480, 0, 2880, 2160}, 3200, 2450},
      {100, 100, {0, 12, 100, 75}, 640, 350},
  };
  for (const Case& c : cases) {
    const ScreenPlacement placement = PlaceScreen(c.outputWidth, c.outputHeight);
    const SDL_Rect& r = placement.shown;
    EXPECT_TRUE(r.x == c.shown.x && r.y == c.shown.y && r.w == c.shown.w && r.h == c.shown.h)
        << "output " << c.outputWidth << " x " << c.outputHeight << ": shown at (" << r.x << ", " << r.y
        << ") " << r.w << " x " << r.h;
    EXPECT_EQ(placement.upWidth, c.upWidth) << "output " << c.outputWidth << " x " << c.outputHeight;
    EXPECT_EQ(placement.upHeight, c.upHeight) << "output " << c.outputWidth << " x " << c.outputHeight;
  }
}

TEST(SdlWindowTest, WindowIsTheLargestWholeMultipleThatFitsOrOnASmallAreaTheLargest4To3) {
  struct Case {
    int usableWidth, usableHeight, width, height;
  };
  // From 1280 x 960 up, the size is a multiple of 640 x 480. Below that it is the largest 4:3 size
  // in whole units: 959 / 3 = 319 gives 1276 x 957. It never goes under 320 x 240, even if that
  // does not fit.
  const Case cases[] = {
      {1280, 1024, 1280, 960}, {1920, 1040, 1280, 960}, {2560, 1400, 1280, 960}, {2560, 1440, 1920, 1440},
      {1280, 960, 1280, 960},  {1280, 959, 1276, 957},  {1024, 768, 1024, 768},  {1024, 740, 984, 738},
      {1366, 705, 940, 705},   {800, 600, 800, 600},    {640, 480, 640, 480},    {600, 400, 532, 399},
      {200, 100, 320, 240},
  };
  for (const Case& c : cases) {
    const WindowSize size = ChooseWindowSize(c.usableWidth, c.usableHeight);
    EXPECT_TRUE(size.width == c.width && size.height == c.height)
        << "usable " << c.usableWidth << " x " << c.usableHeight << ": " << size.width << " x "
        << size.height;
  }
}

TEST(SdlWindowTest, ConvertsIndicesToTheColoursShown) {
  Framebuffer screen;
  screen.backgroundColor = 2;
  screen.pixels[1] = 14;
  screen.pixels[kScreenWidth * kScreenHeight - 1] = 1;
  // Rows three pixels longer than the screen reveal code that takes the pitch for the width.
  constexpr int kPitch = kScreenWidth + 3;
  std::vector<std::uint32_t> argb(kPitch * kScreenHeight, 0x12345678u);
  ConvertScreen(screen, argb.data(), kPitch);
  EXPECT_EQ(argb[0], 0xFF00AA00u) << "index 0 shows the background";
  EXPECT_EQ(argb[1], 0xFFFFFF55u);
  EXPECT_EQ(argb[kPitch * (kScreenHeight - 1) + kScreenWidth - 1], 0xFF0000AAu);
  EXPECT_EQ(argb[kScreenWidth], 0x12345678u) << "padding behind a row is left alone";
}
