#pragma once
// When a host shows the framebuffer: once it has changed since the host last showed it, or when the
// host's picture was lost (a window opened, exposed or reset). Each host shows the pixels its own way.

#include <cstdint>

#include "screen/graphics/framebuffer.h"

class ScreenPresenter {
 public:
  // The next PresentIfChanged shows the screen whether it changed or not.
  void ShowAgain() { showAgain_ = true; }

  // Calls show(screen) when the screen changed since it was last shown, or ShowAgain asked for it; true
  // when it did. A fresh presenter shows the first screen it is given.
  template <typename Show>
  bool PresentIfChanged(const Framebuffer& screen, Show&& show) {
    if (!showAgain_ && screen.changes == shownChanges_) return false;
    show(screen);
    shownChanges_ = screen.changes;
    showAgain_ = false;
    return true;
  }

 private:
  std::uint64_t shownChanges_ = 0;
  bool showAgain_ = true;
};
