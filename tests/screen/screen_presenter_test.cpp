// A host shows the screen once it changed since it was last shown, or when its picture was lost.
#include "screen/graphics/screen_presenter.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

TEST(ScreenPresenterTest, ShowsAChangedOrLostScreenOnce) {
  enum Step { kAsk, kDraw, kLose };
  struct Case {
    Step step;
    bool shown;  // whether the PresentIfChanged after the step shows the screen
  };
  const Case cases[] = {
      {kAsk, true},  // a fresh presenter shows the first screen, even one nothing has drawn on
      {kAsk, false}, {kDraw, true}, {kAsk, false}, {kLose, true},
      {kAsk, false}, {kDraw, true}, {kLose, true}, {kDraw, true},
  };
  Framebuffer screen;
  ScreenPresenter presenter;
  std::uint64_t shownChanges = 0;
  int call = 0;
  for (const Case& c : cases) {
    ++call;
    if (c.step == kDraw) ++screen.changes;
    if (c.step == kLose) presenter.ShowAgain();
    int shows = 0;
    const bool shown = presenter.PresentIfChanged(screen, [&](const Framebuffer& shownScreen) {
      ++shows;
      shownChanges = shownScreen.changes;
    });
    EXPECT_EQ(shown, c.shown) << "call " << call;
    EXPECT_EQ(shows, c.shown ? 1 : 0) << "call " << call;
    EXPECT_EQ(shownChanges, screen.changes) << "call " << call;
  }
}

}  // namespace
