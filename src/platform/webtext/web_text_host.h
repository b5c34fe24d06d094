#pragma once
// The text screen on the editor's web page: the cells drawn as a 640 x 400 image on the page's canvas
// with a blinking cursor over it, the keys taken from the page's keydown events.

#include <cstdint>
#include <vector>

#include "screen/text/text_screen.h"

class WebTextHost : public TextHost {
 public:
  WebTextHost();
  // Shows the screen when no key is waiting, then sleeps until one comes.
  std::uint8_t ReadKey(const TextScreenState& screen) override;

 private:
  std::vector<std::uint8_t> image_;
};
