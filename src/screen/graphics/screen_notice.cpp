/*
 * Lays a one-line notice over a copy of the framebuffer: the foot is filled first, then the font
 * code plots each text pixel into that copy through the context pointer.
 */
#include "screen/graphics/screen_notice.h"

#include "screen/graphics/fonts.h"

namespace {

constexpr std::uint8_t kNoticeBar = 4;
constexpr std::uint8_t kNoticeText = 15;

void PlotNotice(void* context, int x, int y) {
  // Without this test, text past the right edge would land in the next row.
  if (x < 0 || x >= kScreenWidth || y < 0 || y >= kScreenHeight) return;
  static_cast<Framebuffer*>(context)->pixels[static_cast<std::size_t>(y * kScreenWidth + x)] = kNoticeText;
}

}  // namespace

Framebuffer WithNotice(const Framebuffer& screen, std::string_view text) {
  Framebuffer shown = screen;
  for (int y = kNoticeTop; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x)
      shown.pixels[static_cast<std::size_t>(y * kScreenWidth + x)] = kNoticeBar;
  }
  DrawFontText(DefaultFont, 1, 4, kNoticeTop + 2, text, PlotNotice, &shown);
  return shown;
}
